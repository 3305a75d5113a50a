#include "CommandLine.h"

#include <string_view>

const char UsageText[] =
    "usage: utils --decode INPUT OUTPUT\n"
    "       utils [--pcm24 | --float] [--tags] --decode INPUT OUTPUT\n"
    "       utils [--pcm24 | --float] [--tags] --check INPUT OUTPUT\n"
    "       utils --measure INPUT...\n"
    "       utils --capabilities\n"
    "\n"
    "Decodes the MPEG audio file INPUT (MP3, also MP2 and MP1) into OUTPUT, a WAV file,\n"
    "printing progress the way LAME's decode mode does.\n"
    "\n"
    "  --decode INPUT OUTPUT   decode INPUT into OUTPUT (an existing OUTPUT is replaced), 16-bit\n"
    "                          PCM unless an option below says otherwise; with integer samples,\n"
    "                          a line \"clipped N samples, peak P dBFS\" after\n"
    "                          the progress tells how many sample values were too loud for the\n"
    "                          format and how loud the loudest was\n"
    "  --pcm24                 write 24-bit PCM samples\n"
    "  --float                 write 32-bit floating-point samples, exactly as decoded, never\n"
    "                          clipped (RF64 beyond 4 GiB)\n"
    "  --tags                  copy the input's ID3 tags (ID3v2, else ID3v1) into OUTPUT: a LIST\n"
    "                          INFO chunk (title, artist, album, track, year, genre, comment) and\n"
    "                          the ID3v2 tag itself as an \"id3 \" chunk, both after the samples\n"
    "  --check INPUT OUTPUT    tell, without decoding, whether OUTPUT is the complete WAV file that\n"
    "                          --decode with the same sample format option writes for INPUT\n"
    "                          (--tags is accepted and ignored); exit code 0: it is, 1: it is not\n"
    "                          (one line on standard error says why), 2: a usage error or an\n"
    "                          unreadable INPUT\n"
    "  --measure INPUT...      decode each INPUT without writing audio and measure its loudness\n"
    "                          (EBU R128, ITU-R BS.1770-4) and read the ReplayGain figures of its\n"
    "                          tags (ID3v2 TXXX and RVA2, APEv2); prints on standard output, per\n"
    "                          INPUT numbered N from 1, and with several inputs their album last:\n"
    "                            loudness N integrated=LUFS range=LU sample-peak=dBFS\n"
    "                              true-peak=dBTP max-momentary=LUFS max-short-term=LUFS\n"
    "                            replaygain N source=id3v2|rva2|ape|none track-gain=dB\n"
    "                              track-peak=dBFS album-gain=dB album-peak=dBFS\n"
    "                            loudness album integrated=... (the same figures, joint)\n"
    "                          each on one line, numbers with two decimals, -inf for silence,\n"
    "                          none for a figure the tags lack; \"loudness N failed\" for an\n"
    "                          input that cannot be measured. Progress and problems go to\n"
    "                          standard error; exit code 0: every input measured whole\n"
    "  --capabilities          list the options above this decoder has, one per line:\n"
    "                          pcm24, float, tags, check, measure\n"
    "  -h, --help              show this text\n"
    "\n"
    "Exit code of --decode 0: the whole input was decoded and OUTPUT completely written;\n"
    "anything else: a problem, described on standard error.\n";

const char CapabilitiesText[] = "pcm24\nfloat\ntags\ncheck\nmeasure\n";

namespace {
bool IsSampleFormatOption(std::string_view word) {
    return word == "--pcm24" || word == "--float";
}
} // namespace

CommandLine ParseCommandLine(int argc, const char *const argv[]) {
    CommandLine line;
    if (argc < 2) {
        line.problem = "no arguments given";
        return line;
    }
    const std::string_view first = argv[1];
    if (first == "-h" || first == "--help" || first == "--capabilities") {
        if (argc == 2)
            line.action =
                first == "--capabilities" ? CommandLine::Action::Capabilities : CommandLine::Action::Help;
        else
            line.problem = "too many arguments";
        return line;
    }
    if (first == "--measure") {
        line.inputs.assign(argv + 2, argv + argc);
        line.action = line.inputs.empty() ? CommandLine::Action::UsageError : CommandLine::Action::Measure;
        line.problem = line.inputs.empty() ? "--measure needs at least one input path" : "";
        return line;
    }
    for (int i = 1; i < argc && !line.check && std::string_view(argv[i]) != "--decode"; ++i)
        line.check = std::string_view(argv[i]) == "--check";
    bool formatChosen = false;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string_view word = argv[at];
        if (word == "--decode" || word == "--check")
            break;
        if (IsSampleFormatOption(word)) {
            if (formatChosen) {
                line.problem = "choose one sample format: --pcm24 or --float";
                return line;
            }
            formatChosen = true;
            line.options.samples = word == "--float" ? SampleFormat::Float32 : SampleFormat::Pcm24;
        } else if (word == "--tags") {
            line.options.tags = true;
        } else {
            line.problem = "unknown option '" + std::string(word) + "'";
            return line;
        }
    }
    if (at == argc) {
        line.problem = "--decode or --check is missing";
        return line;
    }
    const std::string action = argv[at];
    if (argc - at != 3) {
        line.problem = argc - at < 3 ? action + " needs an input and an output path" : "too many arguments";
        return line;
    }
    line.action = line.check ? CommandLine::Action::Check : CommandLine::Action::Decode;
    line.input = argv[at + 1];
    line.output = argv[at + 2];
    return line;
}

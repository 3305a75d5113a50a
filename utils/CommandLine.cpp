/*
 * Turns the program's arguments into a CommandLine and holds the texts for help and capabilities.
 * Help, capabilities and measuring are recognised by the first argument alone and settled at once.
 * Otherwise the options are read up to the action word, then the combinations of options are
 * checked, and last the number of paths after the action. The first problem found ends the
 * parsing: it is described in line.problem, and the paths and the action are then not filled in.
 */
#include "CommandLine.h"

#include <charconv>
#include <optional>
#include <string_view>

// The ranges and defaults are written out here as plain text, and the ranges again in the error
// messages of ParseCommandLine. A change to limits such as LowestRate or HighestGain has to be
// carried into both by hand.
const char UsageText[] =
    "usage: utils --decode INPUT OUTPUT\n"
    "       utils [OPTIONS] --decode INPUT OUTPUT\n"
    "       utils [OPTIONS] [--full] --check INPUT OUTPUT\n"
    "       utils [OPTIONS] [--full] --check-list\n"
    "       utils --measure INPUT...\n"
    "       utils --capabilities\n"
    "\n"
    "Decodes the MPEG audio file INPUT (MP3, also MP2 and MP1) into OUTPUT, a WAV file,\n"
    "printing progress the way LAME's decode mode does.\n"
    "\n"
    "  --decode INPUT OUTPUT   decode INPUT into OUTPUT (an existing OUTPUT is replaced), 16-bit\n"
    "                          PCM at the input's sample rate and channels unless the OPTIONS\n"
    "                          below say otherwise; with integer samples, a line\n"
    "                          \"clipped N samples, peak P dBFS\" after the progress tells how many\n"
    "                          sample values were too loud for the format and how loud the\n"
    "                          loudest was\n"
    "  --pcm24                 write 24-bit PCM samples\n"
    "  --float                 write 32-bit floating-point samples, exactly as decoded, never\n"
    "                          clipped (RF64 beyond 4 GiB)\n"
    "  --rate HZ               write HZ samples per second (8000 to 192000), resampled with\n"
    "                          libsoxr at its very high quality (linear phase); the input's N\n"
    "                          samples become N * HZ / (the input's rate) rounded to the nearest\n"
    "                          (halves up). A rate equal to the input's changes nothing\n"
    "  --mono                  write one channel: the mean of left and right\n"
    "  --stereo                write two channels: a mono input on both\n"
    "  --gain DB               multiply the samples by DB decibels (-96 to 96, a decimal number\n"
    "                          such as -6.5), in floating point after resampling and mixing and\n"
    "                          before dither, rounding and the clip count; 0 changes nothing\n"
    "  --replaygain track|album\n"
    "                          apply the gain of the input's ReplayGain tags (read as --measure\n"
    "                          reads them): the track's, or the album's (the track's where the\n"
    "                          tags have no album gain), in place of --gain, lowered so that the\n"
    "                          tagged peak plus the gain stays at or below the ceiling. The tags'\n"
    "                          peaks are sample peaks: where the true peak must stay below a\n"
    "                          ceiling, measure it with --measure and use --gain. A line\n"
    "                          \"replaygain source=track|album|none tagged=DB gain=DB\n"
    "                          peak=DBFS\" before the progress tells what was applied; with no\n"
    "                          gain in the tags (source=none) the input is decoded unchanged\n"
    "  --ceiling DBTP          the ceiling for --replaygain, -96 to 0 (default -1)\n"
    "  --no-dither             no dither; by default, integer samples whose values were changed\n"
    "                          (resampled, mixed by --mono, or given a gain) get TPDF dither of\n"
    "                          one step (no noise shaping); unchanged ones never do\n"
    "  --tags                  copy the input's ID3 tags (ID3v2, else ID3v1) into OUTPUT: a LIST\n"
    "                          INFO chunk (title, artist, album, track, year, genre, comment) and\n"
    "                          the ID3v2 tag itself as an \"id3 \" chunk, both after the samples\n"
    "  --bext                  write a broadcast WAV chunk (bext, version 2, EBU Tech 3285)\n"
    "                          before the samples: ARTIST - TITLE from the tags (else the input's\n"
    "                          file name), Tonewright as originator, a unique reference, the\n"
    "                          input's modification date and time, the coding history of the\n"
    "                          input and the result, and the loudness of the samples written\n"
    "                          (integrated, range, true peak, loudest momentary and short-term)\n"
    "  --check INPUT OUTPUT    tell whether OUTPUT is the complete WAV file that --decode with the\n"
    "                          same options writes for INPUT: its header and length, well-formed\n"
    "                          chunks after the samples (with --tags exactly the input's tags),\n"
    "                          the bext chunk with --bext (its loudness and reference as written),\n"
    "                          and its samples at the first and last frames and four between,\n"
    "                          compared byte for byte with a fresh decode of those frames (all of\n"
    "                          them when --rate, --mono, --stereo, --gain or --replaygain change\n"
    "                          the samples);\n"
    "                          exit code 0: it is, 1: it is not (one line on standard error says\n"
    "                          why), 2: a usage error or an unreadable INPUT\n"
    "  --full                  with --check or --check-list: compare every sample, decoding the\n"
    "                          whole input\n"
    "  --check-list            check pair after pair read from standard input (INPUT and OUTPUT,\n"
    "                          each path ended by a NUL byte) until it ends, answering each pair\n"
    "                          at once with a line on standard output: --check's exit code, a\n"
    "                          space and the reason (empty for 0)\n"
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
    "                          pcm24, float, tags, check, full, check-list, rate, mono, stereo,\n"
    "                          no-dither, measure, gain, bext, replaygain\n"
    "  -h, --help              show this text\n"
    "\n"
    "The options come in any order before --decode, --check or --check-list.\n"
    "Exit code of --decode 0: the whole input was decoded and OUTPUT completely written;\n"
    "anything else: a problem, described on standard error.\n";

// One name per line without the leading dashes, so that another program can read it line by line.
// The same names stand in the --capabilities entry of UsageText; a new capability belongs in both.
const char CapabilitiesText[] =
    "pcm24\nfloat\ntags\ncheck\nfull\ncheck-list\nrate\nmono\nstereo\nno-dither\nmeasure\ngain\nbext\n"
    "replaygain\n";

namespace {
bool IsSampleFormatOption(std::string_view word) {
    return word == "--pcm24" || word == "--float";
}

// A rate in decimal digits within the range; 0 when the word is none.
uint32_t ParseRate(std::string_view word) {
    // from_chars stops at the first character that is no digit, so the word counts only if the end
    // was reached: "44100Hz" stops at the H and gives 0. A number too large for 32 bits reports an
    // error and gives 0 as well, instead of wrapping into the range.
    uint32_t rate = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), rate);
    const bool whole = error == std::errc() && end == word.data() + word.size() && !word.empty() &&
                       word.front() != '+' && word.front() != '-';
    return whole && rate >= LowestRate && rate <= HighestRate ? rate : 0;
}

// A number of dB written as a decimal number with an optional sign ("-6.5", "+3"), within the range; nothing
// when the word is none.
std::optional<double> ParseDecibels(std::string_view word, double lowest, double highest) {
    // from_chars takes a leading minus but no plus, so one plus is removed by hand. "+3" is then
    // read as "3", while "++3" still fails on the second plus.
    const bool plus = !word.empty() && word.front() == '+';
    if (plus)
        word.remove_prefix(1);
    double gain = 0;
    // The fixed format leaves exponents out: of "1e1" only the "1" is read, the end is not reached
    // and the word is refused.
    const auto [end, error] =
        std::from_chars(word.data(), word.data() + word.size(), gain, std::chars_format::fixed);
    // The last condition refuses "+-3", which would pass as -3 once its plus has been removed.
    const bool whole = error == std::errc() && end == word.data() + word.size() && !word.empty() &&
                       !(plus && word.front() == '-');
    // from_chars also reads "inf" and "nan". Infinity falls outside the limits, and NaN fails both
    // comparisons, which is why the test is a negated "inside" and not an "outside".
    if (!whole || !(gain >= lowest && gain <= highest)) // no NaN
        return std::nullopt;
    return gain == 0 ? 0.0 : gain; // -0 is no gain either
}
} // namespace

// Reads argv from left to right with one index, at, which an option with a value moves on by an
// extra step. Rules about a single option are applied where it is read, rules between options
// after the loop, since the options may come in any order. Each check after the loop relies on the
// ones before it having returned on failure.
CommandLine ParseCommandLine(int argc, const char *const argv[]) {
    CommandLine line;
    if (argc < 2) {
        line.problem = "no arguments given";
        return line;
    }
    const std::string_view first = argv[1];
    // These words count only as the first and sole argument. After an option they reach the loop
    // below, where "--pcm24 --help" ends as an unknown option.
    if (first == "-h" || first == "--help" || first == "--capabilities") {
        if (argc == 2)
            line.action =
                first == "--capabilities" ? CommandLine::Action::Capabilities : CommandLine::Action::Help;
        else
            line.problem = "too many arguments";
        return line;
    }
    if (first == "--measure") {
        // Everything after --measure is taken as a path, even a word that begins with dashes, so
        // no options can follow it.
        line.inputs.assign(argv + 2, argv + argc);
        line.action = line.inputs.empty() ? CommandLine::Action::UsageError : CommandLine::Action::Measure;
        line.problem = line.inputs.empty() ? "--measure needs at least one input path" : "";
        return line;
    }
    // Looks ahead for the kind of action, so that line.check is already set when a faulty option
    // makes the parsing return early. It stops at the first action word, as the loop below does.
    // The two could differ only where an action word stands in the place of a value, as in "--rate
    // --check", and there the value is refused and the parsing ends with a problem.
    for (int i = 1; i < argc && !line.check && std::string_view(argv[i]) != "--decode"; ++i)
        line.check = std::string_view(argv[i]) == "--check" || std::string_view(argv[i]) == "--check-list";
    // These flags record that an option was given, which its value cannot always tell: --gain 0 is
    // a valid choice, yet a second --gain or a --replaygain beside it must still be refused.
    bool formatChosen = false;
    bool rateChosen = false;
    bool gainChosen = false;
    bool ceilingChosen = false;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string_view word = argv[at];
        // Leaves at on the action word; the checks after the loop count the paths from there.
        if (word == "--decode" || word == "--check" || word == "--check-list")
            break;
        if (IsSampleFormatOption(word)) {
            // The flag is set by either option, so giving --pcm24 twice is refused just like
            // --pcm24 with --float.
            if (formatChosen) {
                line.problem = "choose one sample format: --pcm24 or --float";
                return line;
            }
            formatChosen = true;
            line.options.samples = word == "--float" ? SampleFormat::Float32 : SampleFormat::Pcm24;
        } else if (word == "--rate") {
            // The index moves on only if a value follows and no rate was given before. In the
            // other cases the result is 0, the same as for a bad number, and rateChosen then picks
            // the message that fits. So "--rate" as the last word asks for a rate, and a second
            // "--rate 48000" is told to choose one.
            line.options.rate = at + 1 < argc && !rateChosen ? ParseRate(argv[++at]) : 0;
            if (line.options.rate == 0) {
                line.problem = rateChosen ? "choose one sample rate"
                                          : "--rate needs a sample rate from 8000 to 192000 Hz";
                return line;
            }
            rateChosen = true;
        } else if (word == "--gain") {
            // An empty optional stands for a missing value, a repeated option or a bad number
            // alike. It cannot be mistaken for a gain of 0, which is a valid number.
            const std::optional<double> gain = at + 1 < argc && !gainChosen
                                                   ? ParseDecibels(argv[++at], LowestGain, HighestGain)
                                                   : std::nullopt;
            if (!gain) {
                line.problem = gainChosen ? "choose one gain" : "--gain needs a number of dB from -96 to 96";
                return line;
            }
            line.options.gain = *gain;
            gainChosen = true;
        } else if (word == "--replaygain") {
            // With no word left the mode is empty, which matches neither name and so takes the
            // error branch.
            const std::string_view mode = at + 1 < argc ? argv[++at] : "";
            // The mode itself shows whether the option came before, as both valid words move it
            // away from Off. A repeat is therefore refused even with the same word.
            if (line.options.replayGain != ReplayGainMode::Off || (mode != "track" && mode != "album")) {
                line.problem = line.options.replayGain != ReplayGainMode::Off
                                   ? "choose one of track and album for --replaygain, once"
                                   : "--replaygain needs track or album";
                return line;
            }
            line.options.replayGain = mode == "track" ? ReplayGainMode::Track : ReplayGainMode::Album;
        } else if (word == "--ceiling") {
            // Works as --gain does, with its own limits. Whether a ceiling makes sense at all is
            // decided after the loop, because --replaygain may still follow.
            const std::optional<double> ceiling =
                at + 1 < argc && !ceilingChosen ? ParseDecibels(argv[++at], LowestCeiling, HighestCeiling)
                                                : std::nullopt;
            if (!ceiling) {
                line.problem =
                    ceilingChosen ? "choose one ceiling" : "--ceiling needs a number of dBTP from -96 to 0";
                return line;
            }
            line.options.ceiling = *ceiling;
            ceilingChosen = true;
        } else if ((word == "--mono" || word == "--stereo") && line.options.channels == 0) {
            // 0 channels means that neither option has been given. Once this is set, a further
            // --mono or --stereo, even the same one, falls through to the next branch and is
            // refused.
            line.options.channels = word == "--mono" ? 1 : 2;
        } else if (word == "--mono" || word == "--stereo") {
            line.problem = "choose one of --mono and --stereo, once";
            return line;
        } else if (word == "--no-dither") {
            // This switch and the ones below only set a value, so repeating them does no harm.
            line.options.dither = false;
        } else if (word == "--tags") {
            line.options.tags = true;
        } else if (word == "--bext") {
            line.options.bext = true;
        } else if (word == "--full") {
            line.full = true;
        } else {
            // Plain paths before the action word end up here too, as each word in this part must
            // be an option or the value of one.
            line.problem = "unknown option '" + std::string(word) + "'";
            return line;
        }
    }
    // The loop ran to the end without meeting an action word, so argv[at] must not be read as one.
    if (at == argc) {
        line.problem = "--decode or --check is missing";
        return line;
    }
    const std::string action = argv[at];
    // Tests the flag and not the value, so "--gain 0 --replaygain track" is refused as well, in
    // either order.
    if (gainChosen && line.options.replayGain != ReplayGainMode::Off) {
        line.problem = "choose one of --gain and --replaygain";
        return line;
    }
    // Without --replaygain nothing would be limited by the ceiling, so it is reported instead of
    // silently ignored.
    if (ceilingChosen && line.options.replayGain == ReplayGainMode::Off) {
        line.problem = "--ceiling goes with --replaygain only";
        return line;
    }
    // line.check covers both --check and --check-list, so this refuses --full in front of
    // --decode.
    if (line.full && !line.check) {
        line.problem = "--full goes with --check or --check-list only";
        return line;
    }
    if (action == "--check-list") {
        // argc - at counts the action word itself, so 1 means that nothing follows it.
        if (argc - at == 1)
            line.action = CommandLine::Action::CheckList;
        else
            line.problem = "--check-list takes no paths: it reads them from standard input";
        return line;
    }
    // The action word and two paths make 3. For "utils --pcm24 --decode a.mp3 a.wav" argc is 5 and
    // at is 2, which gives 3. With one path missing it is 2, and an option written after the paths
    // makes it 4 and is reported as too many arguments.
    if (argc - at != 3) {
        line.problem = argc - at < 3 ? action + " needs an input and an output path" : "too many arguments";
        return line;
    }
    // --check-list has returned above, so line.check can only mean --check here. The action and
    // the paths are filled in last, once no check can fail any more.
    line.action = line.check ? CommandLine::Action::Check : CommandLine::Action::Decode;
    line.input = argv[at + 1];
    line.output = argv[at + 2];
    return line;
}

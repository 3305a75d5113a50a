<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../platform/AtomicFile.cpp" line="+25"/>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <location filename="../app/CommandLineHelp.cpp" line="+14"/>
        <source>Converts MP3 files to WAV files in batches.

Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...
       tonewright --help | --version

  -C         take the list from the clipboard (one full path per line) and decode at once
  -c         take the list from the clipboard, without starting
  --         every later argument is a file, also one named -C or -c
  --help     print this help and exit
  --version  print the version and exit

Without a switch the list saved at the last run comes back. Files, folders and playlists
given join the list as if dropped on the window. When Tonewright runs already on the same
settings, it takes this start&apos;s files (and -C or -c, with this start&apos;s clipboard) and this
start ends.

Exit status of a start that hands its files over:
  0  the files were queued (with -C: and a batch decodes them)
  1  the running Tonewright did not take the files, or another error
  3  with -C: the files were queued, but no batch started (one is ending, a dialog
     is open, or starting asks a question first)

Files: run from a folder of its own (the portable package, a build), Tonewright keeps its
settings, list and log (tonewright.ini, tonewright.lst, Tonewright.log) beside the program.
Installed as a package, it keeps the settings in $XDG_CONFIG_HOME/tonewright/
(~/.config/tonewright/) and the list and log in $XDG_STATE_HOME/tonewright/
(~/.local/state/tonewright/).
</source>
        <translation>Wandelt MP3-Dateien stapelweise in WAV-Dateien um.

Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...
       tonewright --help | --version

  -C         die Liste aus der Zwischenablage übernehmen (ein vollständiger Pfad je Zeile) und
             sofort dekodieren
  -c         die Liste aus der Zwischenablage übernehmen, ohne zu starten
  --         jedes weitere Argument ist eine Datei, auch eine mit dem Namen -C oder -c
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Ohne Schalter wird die beim letzten Mal gespeicherte Liste wiederhergestellt. Angegebene Dateien,
Ordner und Wiedergabelisten werden zur Liste hinzugefügt, als wären sie auf das Fenster gezogen
worden. Läuft Tonewright bereits mit denselben Einstellungen, übernimmt es die Dateien dieses
Aufrufs (und bei -C oder -c die Zwischenablage dieses Aufrufs), und dieser Aufruf endet.

Rückgabewert eines Aufrufs, der seine Dateien übergibt:
  0  die Dateien wurden in die Warteschlange gestellt (mit -C: und eine Stapelverarbeitung
     dekodiert sie)
  1  das laufende Tonewright hat die Dateien nicht übernommen, oder ein anderer Fehler
  3  mit -C: die Dateien wurden in die Warteschlange gestellt, aber es wurde keine
     Stapelverarbeitung gestartet (eine wird gerade beendet, ein Dialog ist geöffnet, oder
     der Start stellt zuerst eine Frage)

Dateien: Aus einem eigenen Ordner gestartet (das portable Paket, ein Build), legt Tonewright
Einstellungen, Liste und Protokoll (tonewright.ini, tonewright.lst, Tonewright.log) neben dem
Programm ab. Als Paket installiert, legt es die Einstellungen in $XDG_CONFIG_HOME/tonewright/
(~/.config/tonewright/) und die Liste und das Protokoll in $XDG_STATE_HOME/tonewright/
(~/.local/state/tonewright/) ab.
</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <location filename="../platform/FileFacts.cpp" line="+62"/>
        <source>Unable to create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <location filename="../filelist/FileTypes.cpp" line="+31"/>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playlists (*.m3u;*.pls)</source>
        <translation>Wiedergabelisten (*.m3u;*.pls)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <location filename="../ui/MessageDialogs.cpp" line="+21"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;o to All</source>
        <translation>Nein, &amp;keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;All</source>
        <translation>Ja, a&amp;lle</translation>
    </message>
</context>
<context>
    <name>ResStr</name>
    <message>
        <location filename="../app/ResStr.h" line="+16"/>
        <source>Error Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Leider ist ein Problem aufgetreten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please tell me the Error to %1:</source>
        <translation>Bitte melden Sie den Fehler an %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you.</source>
        <translation>Vielen Dank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already with the same settings folder but did not take the files of this start. Nothing was queued; try again, or close the running Tonewright first.</source>
        <translation>Tonewright läuft bereits mit demselben Einstellungsordner, hat die Dateien dieses Aufrufs aber nicht übernommen. Es wurde nichts in die Warteschlange gestellt; versuchen Sie es erneut oder beenden Sie zuerst das laufende Tonewright.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another Tonewright is starting with the same settings folder. Nothing was queued; try again.</source>
        <translation>Ein weiteres Tonewright wird gerade mit demselben Einstellungsordner gestartet. Es wurde nichts in die Warteschlange gestellt; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be noticed.</source>
        <translation>Der Laufzeitordner des Benutzers kann nicht verwendet werden; daher kann ein zweites Tonewright mit demselben Einstellungsordner nicht erkannt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tonewright is running already: it added the files of this start to its queue and is decoding them.</source>
        <translation>Tonewright läuft bereits: Es hat die Dateien dieses Aufrufs in seine Warteschlange aufgenommen und dekodiert sie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already: it added the files of this start to its queue.</source>
        <translation>Tonewright läuft bereits: Es hat die Dateien dieses Aufrufs in seine Warteschlange aufgenommen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: it added the files of this start to its queue, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright läuft bereits: Es hat die Dateien dieses Aufrufs in seine Warteschlange aufgenommen, aber keine Stapelverarbeitung gestartet (eine wird gerade beendet, ein Dialog ist geöffnet, oder der Start stellt zuerst eine Frage).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tonewright is running already: its window is shown now.</source>
        <translation>Tonewright läuft bereits: Sein Fenster wird jetzt angezeigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright is running already: its window is shown now, and it is decoding its queue.</source>
        <translation>Tonewright läuft bereits: Sein Fenster wird jetzt angezeigt, und es dekodiert seine Warteschlange.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: its window is shown now, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright läuft bereits: Sein Fenster wird jetzt angezeigt, aber keine Stapelverarbeitung wurde gestartet (eine wird gerade beendet, ein Dialog ist geöffnet, oder der Start stellt zuerst eine Frage).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The files of this start (on the command line and the clipboard) are too many to hand to the running Tonewright. Nothing was queued.</source>
        <translation>Dieser Aufruf enthält zu viele Dateien (auf der Befehlszeile und in der Zwischenablage), um sie an das laufende Tonewright zu übergeben. Es wurde nichts in die Warteschlange gestellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A second Tonewright on the same settings folder cannot be noticed: the socket &quot;%1&quot; cannot be made (%2).</source>
        <translation>Ein zweites Tonewright mit demselben Einstellungsordner kann nicht erkannt werden: Der Socket &quot;%1&quot; kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Waiting for begin:</source>
        <translation>Warten auf Start:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No files to decode...</source>
        <translation>Keine Dateien zum Dekodieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file to decode...</source>
        <translation>Eine Datei zum Dekodieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files to decode...</source>
        <translation>%1 Dateien zum Dekodieren …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is decoding now!</source>
        <translation>%1 wird gerade dekodiert!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &quot;%1&quot; was not added: its name holds a line break, which the saved list cannot keep.</source>
        <translation>Die Datei &quot;%1&quot; wurde nicht hinzugefügt: Ihr Name enthält einen Zeilenumbruch, den die gespeicherte Liste nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 files were not added, the first of them &quot;%2&quot;: their names hold line breaks, which the saved list cannot keep.</source>
        <translation>%1 Dateien wurden nicht hinzugefügt, als erste davon &quot;%2&quot;: Ihre Namen enthalten Zeilenumbrüche, die die gespeicherte Liste nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One file taken off the list</source>
        <translation>Eine Datei aus der Liste genommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files taken off the list</source>
        <translation>%1 Dateien aus der Liste genommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Being decoded now.</source>
        <translation>Wird gerade dekodiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <translation>Die Datei &quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input file and output file must be different!</source>
        <translation>Eingabe- und Ausgabedatei müssen verschieden sein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two files of the list would be decoded to the same file &quot;%1&quot;, and the second would replace the first:<byte value="xd"/>
<byte value="xd"/>
&quot;%2&quot;<byte value="xd"/>
&quot;%3&quot;<byte value="xd"/>
<byte value="xd"/>
Remove one of them from the list, or let each WAV file go beside its MP3 file.</source>
        <translation>Zwei Dateien der Liste würden in dieselbe Datei &quot;%1&quot; dekodiert, und die zweite würde die erste ersetzen:<byte value="xd"/>
<byte value="xd"/>
&quot;%2&quot;<byte value="xd"/>
&quot;%3&quot;<byte value="xd"/>
<byte value="xd"/>
Entfernen Sie eine davon aus der Liste, oder speichern Sie jede WAV-Datei im Ordner ihrer MP3-Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder &quot;%1&quot; cannot do what the options ask: %2.<byte value="xd"/>
<byte value="xd"/>
Choose other options, or put Tonewright&apos;s own decoder back in its place.</source>
        <translation>Der Decoder &quot;%1&quot; kann nicht alles, was die Optionen verlangen: %2.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie andere Optionen, oder setzen Sie wieder den mitgelieferten Decoder von Tonewright ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the decoder did not say what it can do (it does not know &quot;--capabilities&quot;)</source>
        <translation>der Decoder hat nicht mitgeteilt, was er kann (er kennt &quot;--capabilities&quot; nicht)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write 24-bit WAV files</source>
        <translation>24-Bit-WAV-Dateien schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write 32-bit floating point WAV files</source>
        <translation>WAV-Dateien im 32-Bit-Gleitkommaformat schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy tags into the WAV files</source>
        <translation>Tags in die WAV-Dateien kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check whether a WAV file is complete (to skip it)</source>
        <translation>prüfen, ob eine WAV-Datei vollständig ist (um sie zu überspringen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write WAV files at another sample rate</source>
        <translation>WAV-Dateien mit einer anderen Abtastrate schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mix stereo into mono WAV files</source>
        <translation>Stereo zu Mono-WAV-Dateien mischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write stereo WAV files of mono MP3 files</source>
        <translation>Stereo-WAV-Dateien aus Mono-MP3-Dateien schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave out the dither</source>
        <translation>das Dithering weglassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot;: skipped (already complete)</source>
        <translation>&quot;%1&quot;: übersprungen (bereits vollständig)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: %2 samples clipped (peak %3 dBFS)</source>
        <translation>&quot;%1&quot;: %2 Samples übersteuert (Spitzenpegel %3 dBFS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file skipped (already complete).</source>
        <translation>Eine Datei übersprungen (bereits vollständig).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files skipped (already complete).</source>
        <translation>%1 Dateien übersprungen (bereits vollständig).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file clipped: see its line above.</source>
        <translation>Eine Datei ist übersteuert: Siehe ihre Zeile oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files clipped: see their lines above.</source>
        <translation>%1 Dateien sind übersteuert: Siehe ihre Zeilen oben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output file &quot;%1&quot; was already written by this batch for another file; it is not replaced.</source>
        <translation>Die Ausgabedatei &quot;%1&quot; wurde in dieser Stapelverarbeitung bereits für eine andere Datei geschrieben; sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <translation>Die Datei &quot;%1&quot; existiert bereits.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Möchten Sie das Dekodieren sofort anhalten oder erst, wenn die gerade bearbeitete Datei fertig ist?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop now</source>
        <translation>&amp;Sofort anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;When done</source>
        <translation>&amp;Nach der aktuellen Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Go on decoding</source>
        <translation>&amp;Weiter dekodieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop and e&amp;xit</source>
        <translation>Anhalten und b&amp;eenden</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+45"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 decoded</source>
        <translation>%1 dekodiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 clipped</source>
        <translation>%1 übersteuert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 skipped</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No batch has written a log yet.</source>
        <translation>Bisher hat noch kein Durchlauf ein Protokoll geschrieben.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>16-bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask each time</source>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Möchten Sie das Dekodieren abbrechen und das Programm beenden?</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>apply the gain of ReplayGain tags (Loudness option)</source>
        <translation>die Verstärkung aus ReplayGain-Tags anwenden (Option „Lautstärke“)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write broadcast WAV information (bext)</source>
        <translation>Broadcast-WAV-Angaben schreiben (bext)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>&quot;Technical Support&quot; in the Help menu says what to do about this error:</source>
        <translation>&quot;Technischer Support&quot; im Menü Hilfe sagt, was bei diesem Fehler zu tun ist:</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Es ist mindestens ein Fehler aufgetreten. Möchten Sie das Protokoll ansehen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting...</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <translation>Datei %1 von %2 wird bearbeitet: &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working on files %1 to %2 of %3: &quot;%4&quot; and %5 more</source>
        <translation>Dateien %1 bis %2 von %3 werden bearbeitet: &quot;%4&quot; und %5 weitere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current file:%1, Percent: %2%</source>
        <translation>Aktuelle Datei: %1, Fortschritt: %2 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files at once:%1, Percent: %2%</source>
        <translation>Dateien gleichzeitig: %1, Fortschritt: %2 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding finished</source>
        <translation>Dekodierung beendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished decode</source>
        <translation>Dekodieren abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moved &quot;%1&quot; to the trash.</source>
        <translation>&quot;%1&quot; wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted &quot;%1&quot; for good: its drive has no trash that could take it.</source>
        <translation>&quot;%1&quot; wurde endgültig gelöscht: sein Laufwerk hat keinen Papierkorb, der die Datei aufnehmen konnte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could neither be moved to the trash nor deleted; it stays where it is.</source>
        <translation>Die Datei &quot;%1&quot; konnte weder in den Papierkorb verschoben noch gelöscht werden; sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; stays where it is: its WAV file &quot;%2&quot; could not be written to the disk.</source>
        <translation>Die Datei &quot;%1&quot; bleibt, wo sie ist: Ihre WAV-Datei &quot;%2&quot; konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <translation>Beim Dekodieren von &quot;%1&quot; ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot;, %2 long.</source>
        <translation>Eine unvollständige WAV-Datei mit dem Ton, der dekodiert werden konnte, wurde behalten: &quot;%1&quot;, %2 lang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot; (its length cannot be read).</source>
        <translation>Eine unvollständige WAV-Datei mit dem Ton, der dekodiert werden konnte, wurde behalten: &quot;%1&quot; (ihre Länge lässt sich nicht lesen).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is partial because the MP3 file is cut short: it holds %1 of the %2 frames it announces.</source>
        <translation>Sie ist unvollständig, weil die MP3-Datei abgeschnitten ist: Sie enthält %1 der %2 Frames, die sie ankündigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: the parts that could not be read are missing.</source>
        <translation>Sie ist unvollständig, weil die MP3-Datei beschädigt ist: Die Teile, die nicht gelesen werden konnten, fehlen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: decoding stopped at the first damaged part.</source>
        <translation>Sie ist unvollständig, weil die MP3-Datei beschädigt ist: Das Dekodieren endete an der ersten beschädigten Stelle.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file changes its sample rate or channels after frame %1, and the rest cannot go into the same WAV file.</source>
        <translation>Sie ist unvollständig, weil die MP3-Datei nach Frame %1 ihre Abtastrate oder ihre Kanäle wechselt und der Rest nicht in dieselbe WAV-Datei passt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is partial because the decoder did not decode the whole MP3 file.</source>
        <translation>Sie ist unvollständig, weil der Decoder nicht die ganze MP3-Datei dekodiert hat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; was not decoded: its WAV file could not be written to the output drive. %2 The decoder said: %3</source>
        <translation>&quot;%1&quot; wurde nicht dekodiert: seine WAV-Datei konnte nicht auf das Ziellaufwerk geschrieben werden. %2 Der Decoder meldete: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive does not accept the name of the WAV file (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space).</source>
        <translation>Das Laufwerk nimmt den Namen der WAV-Datei nicht an (FAT- und exFAT-Laufwerke lehnen Zeichen wie : ? * &quot; &lt; &gt; | und Namen ab, die auf einen Punkt oder ein Leerzeichen enden).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive does not accept these names (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space; some drives take only English letters):</source>
        <translation>Das Ausgabelaufwerk nimmt diese Namen nicht an (FAT- und exFAT-Laufwerke lehnen Zeichen wie : ? * &quot; &lt; &gt; | und Namen ab, die auf einen Punkt oder ein Leerzeichen enden; manche Laufwerke nehmen nur englische Buchstaben an):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick &quot;Replace characters the output drive does not accept&quot; in Options to write them with those characters replaced by &quot;_&quot;, or rename the files; then press Decode again. The files stay in the list.</source>
        <translation>Kreuzen Sie in den Optionen &quot;Zeichen ersetzen, die das Ausgabelaufwerk nicht annimmt&quot; an, damit diese Zeichen durch &quot;_&quot; ersetzt werden, oder benennen Sie die Dateien um; klicken Sie dann erneut auf &quot;Dekodieren&quot;. Die Dateien bleiben in der Liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; was not decoded: the output drive does not accept its name (%2). Tick &quot;Replace characters the output drive does not accept&quot; in Options to have them replaced.</source>
        <translation>&quot;%1&quot; wurde nicht dekodiert: Das Ausgabelaufwerk nimmt seinen Namen nicht an (%2). Kreuzen Sie in den Optionen &quot;Zeichen ersetzen, die das Ausgabelaufwerk nicht annimmt&quot; an, damit sie ersetzt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a dot at the end</source>
        <translation>ein Punkt am Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a space at the end</source>
        <translation>ein Leerzeichen am Ende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The drive did not let the WAV file be created.</source>
        <translation>Das Laufwerk hat das Anlegen der WAV-Datei nicht zugelassen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing to the drive failed: it may have been removed, be damaged, or not take a file this large.</source>
        <translation>Das Schreiben auf das Laufwerk ist fehlgeschlagen: Es wurde vielleicht entfernt, ist beschädigt oder nimmt keine so große Datei auf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive is full.</source>
        <translation>Das Laufwerk ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One file could not be written to the output drive: see its line above.</source>
        <translation>Eine Datei konnte nicht auf das Ziellaufwerk geschrieben werden: siehe ihre Zeile oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files could not be written to the output drive: see their lines above.</source>
        <translation>%1 Dateien konnten nicht auf das Ziellaufwerk geschrieben werden: siehe ihre Zeilen oben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit. The files left in the list need about %3 there; %4 are free.</source>
        <translation>Das Ziellaufwerk &quot;%1&quot; ist voll: Die WAV-Datei von &quot;%2&quot; passte nicht mehr darauf. Die Dateien, die noch in der Liste stehen, brauchen dort etwa %3; frei sind %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit.</source>
        <translation>Das Ziellaufwerk &quot;%1&quot; ist voll: Die WAV-Datei von &quot;%2&quot; passte nicht mehr darauf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on the drive, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Schaffen Sie Platz auf dem Laufwerk, oder wählen Sie in den Optionen einen anderen Ordner für die WAV-Dateien; klicken Sie dann erneut auf &quot;Dekodieren&quot;. Die noch nicht dekodierten Dateien bleiben in der Liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder could not be started for &quot;%1&quot;: %2</source>
        <translation>Der Decoder konnte für &quot;%1&quot; nicht gestartet werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The batch stopped: %1</source>
        <translation>Die Stapelverarbeitung wurde angehalten: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded one file in %1</source>
        <translation>Eine Datei in %1 dekodiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded %1 files in %2</source>
        <translation>%1 Dateien in %2 dekodiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Eine Datei konnte nicht dekodiert werden, vermutlich wegen eines falschen Formats oder weil sie von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>%1 Dateien konnten nicht dekodiert werden, vermutlich wegen eines falschen Formats oder weil sie von einer anderen Anwendung verwendet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped after %1 of %2 files in %3</source>
        <translation>Nach %1 von %2 Dateien in %3 angehalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The WAV files cannot be written into the folder &quot;%1&quot;: you may not write there, or its drive is read-only.</source>
        <translation>Die WAV-Dateien können nicht in den Ordner &quot;%1&quot; geschrieben werden: Sie haben dort keine Schreibrechte, oder das Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; for the WAV files cannot be created: %2</source>
        <translation>Der Ordner &quot;%1&quot; für die WAV-Dateien kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a file.</source>
        <translation>&quot;%1&quot; ist eine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you may not write into &quot;%1&quot;, or its drive is read-only.</source>
        <translation>Sie haben keine Schreibrechte für &quot;%1&quot;, oder das Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The WAV files should go into the folder &quot;%1&quot;, but a file of that name is there.</source>
        <translation>Die WAV-Dateien sollen im Ordner &quot;%1&quot; gespeichert werden, aber dort befindet sich eine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the folder writable, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Machen Sie den Ordner beschreibbar, oder wählen Sie in den Optionen einen anderen Ordner für die WAV-Dateien; klicken Sie dann erneut auf &quot;Dekodieren&quot;. Die noch nicht dekodierten Dateien bleiben in der Liste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The WAV file &quot;%1&quot; cannot be written: its path is too long (a file or folder name may have at most 255 bytes, a whole path 4,095).</source>
        <translation>Die WAV-Datei &quot;%1&quot; kann nicht geschrieben werden: Ihr Pfad ist zu lang (ein Datei- oder Ordnername darf höchstens 255 Bytes haben, ein ganzer Pfad 4.095).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a shorter output folder in Options, or give the MP3 files or their folders shorter names; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Wählen Sie in den Optionen einen kürzeren Ausgabeordner, oder geben Sie den MP3-Dateien oder ihren Ordnern kürzere Namen; klicken Sie dann erneut auf &quot;Dekodieren&quot;. Die noch nicht dekodierten Dateien bleiben in der Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Decoding stopped</source>
        <translation>Dekodierung angehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding not started</source>
        <translation>Dekodierung nicht gestartet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please type or browse the folder for the WAV files, or choose &quot;Same as input file folder&quot;.</source>
        <translation>Bitte geben Sie den Ordner für die WAV-Dateien ein oder wählen Sie ihn aus, oder wählen Sie &quot;Gleicher Ordner wie die Eingabedatei&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has 1 core)</source>
        <translation>(dieser Rechner hat 1 Kern)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has %1 cores)</source>
        <translation>(dieser Rechner hat %1 Kerne)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep the folders below:</source>
        <translation>Ordnerstruktur &amp;beibehalten unterhalb von:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder whose sub-folders are kept:</source>
        <translation>Wählen Sie den Ordner, dessen Unterordner beibehalten werden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please type or browse the folder whose sub-folders are kept, or clear &quot;Keep the folders below&quot;.</source>
        <translation>Bitte geben Sie den Ordner, dessen Unterordner beibehalten werden, ein oder wählen Sie ihn aus, oder deaktivieren Sie &quot;Ordnerstruktur beibehalten unterhalb von&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;WAV sample format:</source>
        <translation>&amp;WAV-Sampleformat:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24-bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32-bit floating point (never clips)</source>
        <translation>32 Bit Gleitkomma (übersteuert nie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;tags into the WAV files</source>
        <translation>Tags in die WAV-Dateien &amp;kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace characters the o&amp;utput drive does not accept</source>
        <translation>&amp;Zeichen ersetzen, die das Ausgabelaufwerk nicht annimmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When a WAV file already e&amp;xists:</source>
        <translation>Wenn die WAV-Datei bereits &amp;existiert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip it if it is complete</source>
        <translation>Überspringen, wenn vollständig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace it</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make WAV files for:</source>
        <translation>WAV-Dateien e&amp;rstellen für:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the MP3 (no change)</source>
        <translation>Wie die MP3 (unverändert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio CD (44.1 kHz, 16-bit, stereo)</source>
        <translation>Audio-CD (44,1 kHz, 16 Bit, Stereo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampler (44.1 kHz, 16-bit, mono)</source>
        <translation>Sampler (44,1 kHz, 16 Bit, Mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast (48 kHz, 24-bit)</source>
        <translation>Rundfunk (48 kHz, 24 Bit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech recognition (16 kHz, 16-bit, mono)</source>
        <translation>Spracherkennung (16 kHz, 16 Bit, Mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample &amp;rate:</source>
        <translation>Abta&amp;strate:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the MP3</source>
        <translation>Wie die MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ch&amp;annels:</source>
        <translation>Ka&amp;näle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono (one channel)</source>
        <translation>Mono (ein Kanal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo (two channels)</source>
        <translation>Stereo (zwei Kanäle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;ither resampled or mixed sound</source>
        <translation>D&amp;ither beim Umrechnen oder Mischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents...</source>
        <translation>Inhalt …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Häufig gestellte Fragen (FAQ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on the web</source>
        <translation>%1 im Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright Log</source>
        <translation>Tonewright-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 File</source>
        <translation>MP3-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Wählen Sie den Ordner, in dem die dekodierten WAV-Dateien gespeichert werden sollen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX ist nicht installiert!<byte value="xd"/> HTMLHELP kann nicht angezeigt werden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Die Funktion HTMLHELP kann nicht geladen werden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright Help</source>
        <translation>Tonewright-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file &quot;%1&quot; cannot be opened.</source>
        <translation>Die Hilfedatei &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file has no page &quot;%1&quot;.</source>
        <translation>Die Hilfedatei enthält keine Seite &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index...</source>
        <translation>Index …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copyright (c) The Tonewright developers</source>
        <translation>Copyright (c) Die Tonewright-Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Tonewright</source>
        <translation>Über Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free of charge. All rights reserved.</source>
        <translation>Kostenlos. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <location filename="../ui/TFormLog.ui" line="+37"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../ui/TFormMain.ui" line="+7"/>
        <source>Tonewright 2.7</source>
        <translation>Tonewright 2.7</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Add files to the list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+104"/>
        <location line="+38"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove selected files from list</source>
        <translation>Ausgewählte Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-36"/>
        <location line="+33"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all entries from the list</source>
        <translation>Alle Einträge aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-30"/>
        <location line="+35"/>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show options dialog</source>
        <translation>Optionsdialog anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-33"/>
        <location line="+36"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files to decode</source>
        <translation>Zu dekodierende Dateien</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="-34"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the removed files back in the list (Ctrl+Z)</source>
        <translation>Die entfernten Dateien wieder in die Liste aufnehmen (Strg+Z)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remaining time:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remaining time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Batch progress</source>
        <translation>Fortschritt der Stapelverarbeitung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Dekodiert die Dateien der Liste in WAV-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+4"/>
        <source>&amp;Decode</source>
        <translation>&amp;Dekodieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Nach dem Dekodieren beenden</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Send to tray</source>
        <translation>In den Systemabschnitt minimieren</translation>
    </message>
    <message>
        <location filename="../ui/TFormMain.cpp" line="-4"/>
        <location line="+34"/>
        <source>Show &amp;log</source>
        <translation>Protokoll an&amp;zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stay on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <location filename="../ui/TFormOptions.ui" line="+9"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select out directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Gleicher Ordner wie die Eingabedatei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Choose directory</source>
        <translation>&amp;Folgender Ordner</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Ausgabeordner nach dem Dekodieren öffnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Delete source file after processing</source>
        <translation>Quelldatei nach der Verarbeitung &amp;löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Nach dem Dekodieren einen &amp;Ton abspielen</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Files decoded at once:</source>
        <translation>&amp;Dateien gleichzeitig:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>

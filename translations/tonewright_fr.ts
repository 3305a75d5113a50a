<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../platform/AtomicFile.cpp" line="+25"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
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
        <translation>Convertit des fichiers MP3 en fichiers WAV par lots.

Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...
       tonewright --help | --version

  -C         prendre la liste dans le presse-papiers (un chemin complet par ligne) et la
             décoder aussitôt
  -c         prendre la liste dans le presse-papiers, sans lancer le décodage
  --         tous les arguments suivants sont des fichiers, même ceux nommés -C ou -c
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Sans option, la liste enregistrée lors de la dernière exécution est rétablie. Les fichiers,
dossiers et listes de lecture indiqués sont ajoutés à la liste comme s&apos;ils avaient été
déposés sur la fenêtre. Si Tonewright est déjà en cours d&apos;exécution avec la même
configuration, il reprend les fichiers de ce lancement (et -C ou -c, avec le presse-papiers
de ce lancement), puis ce lancement se termine.

Code de sortie d&apos;un lancement qui transmet ses fichiers&#xa0;:
  0  les fichiers ont été mis en file d&apos;attente (avec -C&#xa0;: et un traitement les décode)
  1  le Tonewright en cours d&apos;exécution n&apos;a pas accepté les fichiers, ou une autre erreur
  3  avec -C&#xa0;: les fichiers ont été mis en file d&apos;attente, mais aucun traitement n&apos;a
     démarré (un traitement se termine, une boîte de dialogue est ouverte, ou le démarrage
     pose d&apos;abord une question)

Fichiers&#xa0;: lancé depuis son propre dossier (paquet portable, version compilée),
Tonewright garde sa configuration, sa liste et son journal (tonewright.ini, tonewright.lst,
Tonewright.log) à côté du programme. Installé en tant que paquet, il garde la configuration
dans $XDG_CONFIG_HOME/tonewright/ (~/.config/tonewright/), et la liste et le journal dans
$XDG_STATE_HOME/tonewright/ (~/.local/state/tonewright/).
</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <location filename="../platform/FileFacts.cpp" line="+62"/>
        <source>Unable to create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <location filename="../filelist/FileTypes.cpp" line="+31"/>
        <source>MP3 Files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playlists (*.m3u;*.pls)</source>
        <translation>Listes de lecture (*.m3u;*.pls)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <location filename="../ui/MessageDialogs.cpp" line="+21"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All</source>
        <translation>To&amp;ut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;o to All</source>
        <translation>Non &amp;pour tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
</context>
<context>
    <name>ResStr</name>
    <message>
        <location filename="../app/ResStr.h" line="+16"/>
        <source>Error Report</source>
        <translation>Rapport d&apos;erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Nous sommes désolés, un problème est survenu&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please tell me the Error to %1:</source>
        <translation>Veuillez signaler l&apos;erreur à %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you.</source>
        <translation>Merci.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already with the same settings folder but did not take the files of this start. Nothing was queued; try again, or close the running Tonewright first.</source>
        <translation>Tonewright est déjà en cours d&apos;exécution avec le même dossier de configuration, mais n&apos;a pas pris en charge les fichiers de ce lancement. Rien n&apos;a été ajouté à la file d&apos;attente&#x202f;; veuillez réessayer, ou fermer d&apos;abord le Tonewright en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another Tonewright is starting with the same settings folder. Nothing was queued; try again.</source>
        <translation>Une autre instance de Tonewright est en train de démarrer avec le même dossier de configuration. Rien n&apos;a été ajouté à la file d&apos;attente&#x202f;; veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be noticed.</source>
        <translation>Le dossier d&apos;exécution de l&apos;utilisateur est inutilisable&#xa0;: une seconde instance de Tonewright utilisant le même dossier de configuration ne pourra pas être détectée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tonewright is running already: it added the files of this start to its queue and is decoding them.</source>
        <translation>Tonewright est déjà en cours d&apos;exécution&#xa0;: il a ajouté les fichiers de ce lancement à sa file d&apos;attente et est en train de les décoder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already: it added the files of this start to its queue.</source>
        <translation>Tonewright est déjà en cours d&apos;exécution&#xa0;: il a ajouté les fichiers de ce lancement à sa file d&apos;attente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: it added the files of this start to its queue, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright est déjà en cours d&apos;exécution&#xa0;: il a ajouté les fichiers de ce lancement à sa file d&apos;attente, mais aucun traitement n&apos;a démarré (un traitement se termine, une boîte de dialogue est ouverte, ou le démarrage pose d&apos;abord une question).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tonewright is running already: its window is shown now.</source>
        <translation>Tonewright est déjà en cours d’exécution&#xa0;: sa fenêtre est maintenant affichée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright is running already: its window is shown now, and it is decoding its queue.</source>
        <translation>Tonewright est déjà en cours d’exécution&#xa0;: sa fenêtre est maintenant affichée, et il décode sa file d’attente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: its window is shown now, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright est déjà en cours d’exécution&#xa0;: sa fenêtre est maintenant affichée, mais aucun traitement n’a démarré (un traitement se termine, une boîte de dialogue est ouverte, ou le démarrage pose d’abord une question).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The files of this start (on the command line and the clipboard) are too many to hand to the running Tonewright. Nothing was queued.</source>
        <translation>Les fichiers de ce lancement (sur la ligne de commande et dans le presse-papiers) sont trop nombreux pour être transmis au Tonewright en cours d&apos;exécution. Rien n&apos;a été ajouté à la file d&apos;attente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A second Tonewright on the same settings folder cannot be noticed: the socket &quot;%1&quot; cannot be made (%2).</source>
        <translation>Une seconde instance de Tonewright utilisant le même dossier de configuration ne pourra pas être détectée&#xa0;: impossible de créer le socket «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Waiting for begin:</source>
        <translation>En attente du démarrage&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No files to decode...</source>
        <translation>Aucun fichier à décoder…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file to decode...</source>
        <translation>Un fichier à décoder…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files to decode...</source>
        <translation>%1 fichiers à décoder…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is decoding now!</source>
        <translation>%1 est en cours de décodage&#x202f;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &quot;%1&quot; was not added: its name holds a line break, which the saved list cannot keep.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été ajouté&#xa0;: son nom contient un saut de ligne, que la liste enregistrée ne peut pas conserver.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 files were not added, the first of them &quot;%2&quot;: their names hold line breaks, which the saved list cannot keep.</source>
        <translation>%1 fichiers n&apos;ont pas été ajoutés, dont le premier est «&#xa0;%2&#xa0;»&#xa0;: leurs noms contiennent des sauts de ligne, que la liste enregistrée ne peut pas conserver.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One file taken off the list</source>
        <translation>Un fichier retiré de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files taken off the list</source>
        <translation>%1 fichiers retirés de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Being decoded now.</source>
        <translation>En cours de décodage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input file and output file must be different!</source>
        <translation>Le fichier d&apos;entrée et le fichier de sortie doivent être différents&#x202f;!</translation>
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
        <translation>Deux fichiers de la liste seraient décodés vers le même fichier «&#xa0;%1&#xa0;», et le second remplacerait le premier&#xa0;:<byte value="xd"/>
<byte value="xd"/>
«&#xa0;%2&#xa0;»<byte value="xd"/>
«&#xa0;%3&#xa0;»<byte value="xd"/>
<byte value="xd"/>
Retirez l&apos;un d&apos;eux de la liste, ou enregistrez chaque fichier WAV à côté de son fichier MP3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder &quot;%1&quot; cannot do what the options ask: %2.<byte value="xd"/>
<byte value="xd"/>
Choose other options, or put Tonewright&apos;s own decoder back in its place.</source>
        <translation>Le décodeur «&#xa0;%1&#xa0;» ne peut pas faire ce que demandent les options&#xa0;: %2.<byte value="xd"/>
<byte value="xd"/>
Choisissez d&apos;autres options, ou remettez en place le décodeur fourni avec Tonewright.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the decoder did not say what it can do (it does not know &quot;--capabilities&quot;)</source>
        <translation>le décodeur n&apos;a pas indiqué ce qu&apos;il sait faire (il ne connaît pas «&#xa0;--capabilities&#xa0;»)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write 24-bit WAV files</source>
        <translation>écrire des fichiers WAV 24&#xa0;bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write 32-bit floating point WAV files</source>
        <translation>écrire des fichiers WAV 32&#xa0;bits à virgule flottante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy tags into the WAV files</source>
        <translation>copier les étiquettes dans les fichiers WAV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check whether a WAV file is complete (to skip it)</source>
        <translation>vérifier si un fichier WAV est complet (pour l&apos;ignorer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write WAV files at another sample rate</source>
        <translation>écrire des fichiers WAV à une autre fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mix stereo into mono WAV files</source>
        <translation>mixer la stéréo en fichiers WAV mono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write stereo WAV files of mono MP3 files</source>
        <translation>écrire des fichiers WAV stéréo à partir de fichiers MP3 mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave out the dither</source>
        <translation>omettre le dither</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot;: skipped (already complete)</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: ignoré (déjà complet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: %2 samples clipped (peak %3 dBFS)</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 échantillons écrêtés (crête à %3&#xa0;dBFS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file skipped (already complete).</source>
        <translation>Un fichier ignoré (déjà complet).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files skipped (already complete).</source>
        <translation>%1 fichiers ignorés (déjà complets).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file clipped: see its line above.</source>
        <translation>Un fichier écrêté&#xa0;: voir sa ligne ci-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files clipped: see their lines above.</source>
        <translation>%1 fichiers écrêtés&#xa0;: voir leurs lignes ci-dessus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output file &quot;%1&quot; was already written by this batch for another file; it is not replaced.</source>
        <translation>Le fichier de sortie «&#xa0;%1&#xa0;» a déjà été écrit par ce traitement pour un autre fichier&#x202f;; il n&apos;est pas remplacé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous vraiment l&apos;écraser&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite file?</source>
        <translation>Écraser le fichier&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Voulez-vous arrêter le décodage maintenant, ou à la fin du fichier en cours de traitement&#x202f;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop now</source>
        <translation>&amp;Arrêter maintenant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;When done</source>
        <translation>À la &amp;fin du fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Go on decoding</source>
        <translation>&amp;Poursuivre le décodage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop and e&amp;xit</source>
        <translation>Arrêter et &amp;quitter</translation>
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
        <translation>décodés&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 clipped</source>
        <translation>écrêtés&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 skipped</source>
        <translation>ignorés&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed</source>
        <translation>en échec&#x202f;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No batch has written a log yet.</source>
        <translation>Aucun traitement n’a encore écrit de journal.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>16-bit</source>
        <translation>16&#xa0;bits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask each time</source>
        <translation>Demander à chaque fois</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Show</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Voulez-vous interrompre le décodage et quitter&#x202f;?</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>apply the gain of ReplayGain tags (Loudness option)</source>
        <translation>appliquer le gain des étiquettes ReplayGain (option Volume)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write broadcast WAV information (bext)</source>
        <translation>écrire les informations Broadcast WAV (bext)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>&quot;Technical Support&quot; in the Help menu says what to do about this error:</source>
        <translation>«&#xa0;Assistance technique&#xa0;» dans le menu Aide indique que faire de cette erreur&#xa0;:</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Au moins une erreur s&apos;est produite. Voulez-vous afficher le journal&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting...</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <translation>Traitement du fichier %1 sur %2&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working on files %1 to %2 of %3: &quot;%4&quot; and %5 more</source>
        <translation>Traitement des fichiers %1 à %2 sur %3&#xa0;: «&#xa0;%4&#xa0;» et %5 autres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current file:%1, Percent: %2%</source>
        <translation>Fichier en cours&#xa0;: %1, progression&#xa0;: %2&#x202f;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files at once:%1, Percent: %2%</source>
        <translation>Fichiers simultanés&#xa0;: %1, progression&#xa0;: %2&#x202f;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding finished</source>
        <translation>Décodage terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished decode</source>
        <translation>Décodage terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moved &quot;%1&quot; to the trash.</source>
        <translation>«&#xa0;%1&#xa0;» a été mis à la corbeille.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted &quot;%1&quot; for good: its drive has no trash that could take it.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé définitivement&#xa0;: son lecteur n&apos;a pas de corbeille qui puisse le recevoir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could neither be moved to the trash nor deleted; it stays where it is.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pu être ni mis à la corbeille ni supprimé&#x202f;; il reste à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; stays where it is: its WAV file &quot;%2&quot; could not be written to the disk.</source>
        <translation>«&#xa0;%1&#xa0;» reste à sa place&#xa0;: son fichier WAV «&#xa0;%2&#xa0;» n&apos;a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <translation>Une erreur s&apos;est produite lors du décodage de «&#xa0;%1&#xa0;»&#x202f;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot;, %2 long.</source>
        <translation>Un fichier WAV partiel contenant le son qui a pu être décodé a été conservé&#xa0;: «&#xa0;%1&#xa0;», d&apos;une durée de %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot; (its length cannot be read).</source>
        <translation>Un fichier WAV partiel contenant le son qui a pu être décodé a été conservé&#xa0;: «&#xa0;%1&#xa0;» (sa durée ne peut pas être lue).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is partial because the MP3 file is cut short: it holds %1 of the %2 frames it announces.</source>
        <translation>Il est partiel car le fichier MP3 est tronqué&#xa0;: il contient %1 des %2 trames qu&apos;il annonce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: the parts that could not be read are missing.</source>
        <translation>Il est partiel car le fichier MP3 est endommagé&#xa0;: les parties illisibles manquent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: decoding stopped at the first damaged part.</source>
        <translation>Il est partiel car le fichier MP3 est endommagé&#xa0;: le décodage s&apos;est arrêté à la première partie endommagée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file changes its sample rate or channels after frame %1, and the rest cannot go into the same WAV file.</source>
        <translation>Il est partiel car le fichier MP3 change de fréquence d&apos;échantillonnage ou de canaux après la trame %1, et la suite ne peut pas aller dans le même fichier WAV.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is partial because the decoder did not decode the whole MP3 file.</source>
        <translation>Il est partiel car le décodeur n&apos;a pas décodé tout le fichier MP3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; was not decoded: its WAV file could not be written to the output drive. %2 The decoder said: %3</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été décodé&#xa0;: son fichier WAV n&apos;a pas pu être écrit sur le lecteur de destination. %2 Le décodeur a indiqué&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive does not accept the name of the WAV file (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space).</source>
        <translation>Le lecteur n&apos;accepte pas le nom du fichier WAV (les lecteurs FAT et exFAT refusent des caractères comme&#xa0;: ? * &quot; &lt; &gt; | et les noms qui se terminent par un point ou une espace).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive does not accept these names (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space; some drives take only English letters):</source>
        <translation>Le lecteur de sortie n&apos;accepte pas ces noms (les lecteurs FAT et exFAT refusent des caractères comme : ? * &quot; &lt; &gt; | et les noms qui finissent par un point ou une espace&#xa0;; certains lecteurs n&apos;acceptent que les lettres anglaises)&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick &quot;Replace characters the output drive does not accept&quot; in Options to write them with those characters replaced by &quot;_&quot;, or rename the files; then press Decode again. The files stay in the list.</source>
        <translation>Cochez «&#xa0;Remplacer les caractères refusés par le lecteur de sortie&#xa0;» dans les options pour les écrire avec ces caractères remplacés par «&#xa0;_&#xa0;», ou renommez les fichiers, puis cliquez de nouveau sur Décoder. Les fichiers restent dans la liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; was not decoded: the output drive does not accept its name (%2). Tick &quot;Replace characters the output drive does not accept&quot; in Options to have them replaced.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été décodé&#xa0;: le lecteur de sortie n&apos;accepte pas son nom (%2). Cochez «&#xa0;Remplacer les caractères refusés par le lecteur de sortie&#xa0;» dans les options pour qu&apos;ils soient remplacés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a dot at the end</source>
        <translation>un point à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a space at the end</source>
        <translation>une espace à la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The drive did not let the WAV file be created.</source>
        <translation>Le lecteur n&apos;a pas permis de créer le fichier WAV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing to the drive failed: it may have been removed, be damaged, or not take a file this large.</source>
        <translation>L&apos;écriture sur le lecteur a échoué&#xa0;: il a peut-être été retiré, est endommagé ou n&apos;accepte pas un fichier aussi grand.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive is full.</source>
        <translation>Le lecteur est plein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One file could not be written to the output drive: see its line above.</source>
        <translation>Un fichier n&apos;a pas pu être écrit sur le lecteur de destination&#xa0;: voir sa ligne ci-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files could not be written to the output drive: see their lines above.</source>
        <translation>%1 fichiers n&apos;ont pas pu être écrits sur le lecteur de destination&#xa0;: voir leurs lignes ci-dessus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit. The files left in the list need about %3 there; %4 are free.</source>
        <translation>Le lecteur de destination «&#xa0;%1&#xa0;» est plein&#xa0;: le fichier WAV de «&#xa0;%2&#xa0;» n&apos;y tenait pas. Les fichiers restant dans la liste y demandent environ %3&#xa0;; %4 sont libres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit.</source>
        <translation>Le lecteur de destination «&#xa0;%1&#xa0;» est plein&#xa0;: le fichier WAV de «&#xa0;%2&#xa0;» n&apos;y tenait pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on the drive, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Libérez de la place sur le lecteur, ou choisissez un autre dossier pour les fichiers WAV dans les options, puis cliquez de nouveau sur Décoder. Les fichiers qui ne sont pas encore décodés restent dans la liste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder could not be started for &quot;%1&quot;: %2</source>
        <translation>Impossible de démarrer le décodeur pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The batch stopped: %1</source>
        <translation>Le traitement s&apos;est arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded one file in %1</source>
        <translation>Un fichier décodé en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded %1 files in %2</source>
        <translation>%1 fichiers décodés en %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Un fichier n&apos;a pas pu être décodé&#xa0;: son format est probablement incorrect, ou il est utilisé par une autre application.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>%1 fichiers n&apos;ont pas pu être décodés&#xa0;: leur format est probablement incorrect, ou ils sont utilisés par une autre application.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped after %1 of %2 files in %3</source>
        <translation>Arrêté après %1 fichiers sur %2 en %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The WAV files cannot be written into the folder &quot;%1&quot;: you may not write there, or its drive is read-only.</source>
        <translation>Impossible d&apos;écrire les fichiers WAV dans le dossier «&#xa0;%1&#xa0;»&#xa0;: vous n&apos;avez pas le droit d&apos;y écrire, ou le disque qui le contient est en lecture seule.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; for the WAV files cannot be created: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» destiné aux fichiers WAV&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you may not write into &quot;%1&quot;, or its drive is read-only.</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans «&#xa0;%1&#xa0;», ou le disque qui le contient est en lecture seule.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The WAV files should go into the folder &quot;%1&quot;, but a file of that name is there.</source>
        <translation>Les fichiers WAV devraient être enregistrés dans le dossier «&#xa0;%1&#xa0;», mais un fichier porte déjà ce nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the folder writable, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Rendez le dossier accessible en écriture, ou choisissez un autre dossier pour les fichiers WAV dans les options, puis cliquez de nouveau sur Décoder. Les fichiers qui ne sont pas encore décodés restent dans la liste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The WAV file &quot;%1&quot; cannot be written: its path is too long (a file or folder name may have at most 255 bytes, a whole path 4,095).</source>
        <translation>Le fichier WAV «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: son chemin est trop long (un nom de fichier ou de dossier peut avoir au plus 255 octets, un chemin entier 4&#xa0;095).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a shorter output folder in Options, or give the MP3 files or their folders shorter names; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Choisissez un dossier de sortie plus court dans les options, ou donnez des noms plus courts aux fichiers MP3 ou à leurs dossiers, puis cliquez de nouveau sur Décoder. Les fichiers qui ne sont pas encore décodés restent dans la liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Decoding stopped</source>
        <translation>Décodage arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding not started</source>
        <translation>Décodage non démarré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please type or browse the folder for the WAV files, or choose &quot;Same as input file folder&quot;.</source>
        <translation>Veuillez saisir ou sélectionner le dossier des fichiers WAV, ou choisir «&#xa0;Même dossier que le fichier d&apos;entrée&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has 1 core)</source>
        <translation>(cet ordinateur possède 1 cœur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has %1 cores)</source>
        <translation>(cet ordinateur possède %1 cœurs)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep the folders below:</source>
        <translation>&amp;Reproduire l&apos;arborescence de&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder whose sub-folders are kept:</source>
        <translation>Choisissez le dossier dont l&apos;arborescence est reproduite&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please type or browse the folder whose sub-folders are kept, or clear &quot;Keep the folders below&quot;.</source>
        <translation>Veuillez saisir ou sélectionner le dossier dont l&apos;arborescence est reproduite, ou décocher «&#xa0;Reproduire l&apos;arborescence de&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;WAV sample format:</source>
        <translation>Format des échantillons &amp;WAV&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24-bit</source>
        <translation>24&#xa0;bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32-bit floating point (never clips)</source>
        <translation>32&#xa0;bits à virgule flottante (jamais d&apos;écrêtage)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;tags into the WAV files</source>
        <translation>Copier les é&amp;tiquettes dans les fichiers WAV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace characters the o&amp;utput drive does not accept</source>
        <translation>Remplacer les caractères refusés par le &amp;lecteur de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When a WAV file already e&amp;xists:</source>
        <translation>Si un fichier WAV e&amp;xiste déjà&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip it if it is complete</source>
        <translation>L&apos;ignorer s&apos;il est complet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace it</source>
        <translation>Le remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make WAV files for:</source>
        <translation>&amp;Destination des fichiers WAV :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the MP3 (no change)</source>
        <translation>Comme le MP3 (sans changement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio CD (44.1 kHz, 16-bit, stereo)</source>
        <translation>CD audio (44,1 kHz, 16 bits, stéréo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampler (44.1 kHz, 16-bit, mono)</source>
        <translation>Échantillonneur (44,1 kHz, 16 bits, mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast (48 kHz, 24-bit)</source>
        <translation>Radiodiffusion (48 kHz, 24 bits)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech recognition (16 kHz, 16-bit, mono)</source>
        <translation>Reconnaissance vocale (16 kHz, 16 bits, mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample &amp;rate:</source>
        <translation>Fréq&amp;uence d&apos;échantillonnage :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the MP3</source>
        <translation>Comme le MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ch&amp;annels:</source>
        <translation>Ca&amp;naux :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono (one channel)</source>
        <translation>Mono (un canal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo (two channels)</source>
        <translation>Stéréo (deux canaux)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;ither resampled or mixed sound</source>
        <translation>D&amp;ither sur le son rééchantillonné ou mixé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents...</source>
        <translation>Sommaire…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Foire aux questions (FAQ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on the web</source>
        <translation>%1 sur le Web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright Log</source>
        <translation>Journal de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 File</source>
        <translation>Fichier MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Choisissez le dossier où enregistrer les fichiers WAV décodés&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX n&apos;est pas installé&#x202f;!<byte value="xd"/> Impossible d&apos;afficher l&apos;aide HTMLHELP&#x202f;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Impossible de charger la fonction HTMLHELP&#x202f;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright Help</source>
        <translation>Aide de Tonewright</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file &quot;%1&quot; cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file has no page &quot;%1&quot;.</source>
        <translation>Le fichier d&apos;aide ne contient pas de page «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index...</source>
        <translation>Index…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copyright (c) The Tonewright developers</source>
        <translation>Copyright (c) Les développeurs de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Tonewright</source>
        <translation>À propos de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free of charge. All rights reserved.</source>
        <translation>Gratuit. Tous droits réservés.</translation>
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
        <translation>Ajouter des fichiers à la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+104"/>
        <location line="+38"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove selected files from list</source>
        <translation>Retirer de la liste les fichiers sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-36"/>
        <location line="+33"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all entries from the list</source>
        <translation>Retirer toutes les entrées de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-30"/>
        <location line="+35"/>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show options dialog</source>
        <translation>Afficher la boîte de dialogue des options</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-33"/>
        <location line="+36"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files to decode</source>
        <translation>Fichiers à décoder</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="-34"/>
        <source>Undo</source>
        <translation>Annuler la suppression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the removed files back in the list (Ctrl+Z)</source>
        <translation>Remettre les fichiers retirés dans la liste (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remaining time:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remaining time</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Batch progress</source>
        <translation>Progression du traitement</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Lancer le décodage en WAV des fichiers de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+4"/>
        <source>&amp;Decode</source>
        <translation>&amp;Décoder</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="+2"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Exit when done decoding</source>
        <translation>Quitter a&amp;près le décodage</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Send to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../ui/TFormMain.cpp" line="-4"/>
        <location line="+34"/>
        <source>Show &amp;log</source>
        <translation>Afficher le &amp;journal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stay on &amp;top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <location filename="../ui/TFormOptions.ui" line="+9"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select out directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Même dossier que le fichier d&apos;entrée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Choose directory</source>
        <translation>&amp;Choisir un dossier</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Ouvrir le dossier de sortie à la fin du décodage</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Supprimer le fichier source après le traitement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>&amp;Jouer un son à la fin du décodage</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Files decoded at once:</source>
        <translation>&amp;Fichiers décodés simultanément&#xa0;:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
</TS>

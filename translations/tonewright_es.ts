<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../platform/AtomicFile.cpp" line="+25"/>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
        <translation>Convierte archivos MP3 en archivos WAV por lotes.

Usage: tonewright [-C | -c] [--] [FILE | FOLDER | PLAYLIST]...
       tonewright --help | --version

  -C         toma la lista del portapapeles (una ruta completa por línea) y la decodifica enseguida
  -c         toma la lista del portapapeles, sin empezar a decodificar
  --         todos los argumentos siguientes son archivos, también uno llamado -C o -c
  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale

Sin opciones, se recupera la lista guardada en la última ejecución. Los archivos, carpetas y listas
de reproducción indicados se añaden a la lista como si se soltaran sobre la ventana. Si Tonewright
ya está abierto con la misma configuración, recibe los archivos de esta ejecución (y -C o -c, con el
portapapeles de esta ejecución) y esta ejecución termina.

Estado de salida de una ejecución que entrega sus archivos:
  0  los archivos se añadieron a la cola (con -C: y un lote los está decodificando)
  1  el Tonewright abierto no aceptó los archivos, o se produjo otro error
  3  con -C: los archivos se añadieron a la cola, pero no se inició ningún lote (uno está terminando,
     hay un diálogo abierto o para iniciarlo hay que responder antes a una pregunta)

Archivos: si se ejecuta desde una carpeta propia (el paquete portátil, una compilación), Tonewright
guarda la configuración, la lista y el registro (tonewright.ini, tonewright.lst, Tonewright.log) junto
al programa. Instalado como paquete, guarda la configuración en $XDG_CONFIG_HOME/tonewright/
(~/.config/tonewright/) y la lista y el registro en $XDG_STATE_HOME/tonewright/
(~/.local/state/tonewright/).
</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <location filename="../platform/FileFacts.cpp" line="+62"/>
        <source>Unable to create the folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <location filename="../filelist/FileTypes.cpp" line="+31"/>
        <source>MP3 Files (*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playlists (*.m3u;*.pls)</source>
        <translation>Listas de reproducción (*.m3u;*.pls)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>MessageDialogs</name>
    <message>
        <location filename="../ui/MessageDialogs.cpp" line="+21"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All</source>
        <translation>To&amp;dos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
</context>
<context>
    <name>ResStr</name>
    <message>
        <location filename="../app/ResStr.h" line="+16"/>
        <source>Error Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Lo sentimos, se ha producido un problema:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please tell me the Error to %1:</source>
        <translation>Comunique este error a %1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you.</source>
        <translation>Gracias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already with the same settings folder but did not take the files of this start. Nothing was queued; try again, or close the running Tonewright first.</source>
        <translation>Tonewright ya está abierto con la misma carpeta de configuración, pero no aceptó los archivos de esta ejecución. No se añadió nada a la cola; inténtelo de nuevo o cierre antes el Tonewright abierto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another Tonewright is starting with the same settings folder. Nothing was queued; try again.</source>
        <translation>Otro Tonewright se está iniciando con la misma carpeta de configuración. No se añadió nada a la cola; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be noticed.</source>
        <translation>No se puede usar la carpeta de tiempo de ejecución del usuario, por lo que no se puede detectar un segundo Tonewright con la misma carpeta de configuración.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tonewright is running already: it added the files of this start to its queue and is decoding them.</source>
        <translation>Tonewright ya está abierto: ha añadido los archivos de esta ejecución a su cola y los está decodificando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright is running already: it added the files of this start to its queue.</source>
        <translation>Tonewright ya está abierto: ha añadido los archivos de esta ejecución a su cola.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: it added the files of this start to its queue, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright ya está abierto: ha añadido los archivos de esta ejecución a su cola, pero no se ha iniciado ningún lote (uno está terminando, hay un diálogo abierto o para iniciarlo hay que responder antes a una pregunta).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tonewright is running already: its window is shown now.</source>
        <translation>Tonewright ya está abierto: ahora se muestra su ventana.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright is running already: its window is shown now, and it is decoding its queue.</source>
        <translation>Tonewright ya está abierto: ahora se muestra su ventana y está decodificando su cola.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonewright is running already: its window is shown now, but no batch started (one is ending, a dialog is open, or starting asks a question first).</source>
        <translation>Tonewright ya está abierto: ahora se muestra su ventana, pero no se ha iniciado ningún lote (uno está terminando, hay un diálogo abierto o para iniciarlo hay que responder antes a una pregunta).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The files of this start (on the command line and the clipboard) are too many to hand to the running Tonewright. Nothing was queued.</source>
        <translation>Los archivos de esta ejecución (en la línea de órdenes y en el portapapeles) son demasiados para entregarlos al Tonewright abierto. No se añadió nada a la cola.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A second Tonewright on the same settings folder cannot be noticed: the socket &quot;%1&quot; cannot be made (%2).</source>
        <translation>No se puede detectar un segundo Tonewright con la misma carpeta de configuración: no se puede crear el socket &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Waiting for begin:</source>
        <translation>Esperando para empezar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No files to decode...</source>
        <translation>No hay archivos por decodificar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file to decode...</source>
        <translation>Un archivo por decodificar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files to decode...</source>
        <translation>%1 archivos por decodificar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is decoding now!</source>
        <translation>¡%1 se está decodificando en este momento!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &quot;%1&quot; was not added: its name holds a line break, which the saved list cannot keep.</source>
        <translation>No se añadió el archivo &quot;%1&quot;: su nombre contiene un salto de línea, que la lista guardada no puede conservar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 files were not added, the first of them &quot;%2&quot;: their names hold line breaks, which the saved list cannot keep.</source>
        <translation>No se añadieron %1 archivos, el primero de ellos &quot;%2&quot;: sus nombres contienen saltos de línea, que la lista guardada no puede conservar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One file taken off the list</source>
        <translation>Un archivo quitado de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files taken off the list</source>
        <translation>%1 archivos quitados de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Being decoded now.</source>
        <translation>Se está decodificando en este momento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <translation>No se ha encontrado el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input file and output file must be different!</source>
        <translation>¡El archivo de entrada y el de salida deben ser distintos!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two files of the list would be decoded to the same file &quot;%1&quot;, and the second would replace the first:<byte value="xd"/>
<byte value="xd"/>
&quot;%2&quot;<byte value="xd"/>
&quot;%3&quot;<byte value="xd"/>
<byte value="xd"/>
Remove one of them from the list, or let each WAV file go beside its MP3 file.</source>
        <translation>Dos archivos de la lista se decodificarían en el mismo archivo &quot;%1&quot;, y el segundo reemplazaría al primero:<byte value="xd"/>
<byte value="xd"/>
&quot;%2&quot;<byte value="xd"/>
&quot;%3&quot;<byte value="xd"/>
<byte value="xd"/>
Quite uno de ellos de la lista o haga que cada archivo WAV se guarde junto a su archivo MP3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder &quot;%1&quot; cannot do what the options ask: %2.<byte value="xd"/>
<byte value="xd"/>
Choose other options, or put Tonewright&apos;s own decoder back in its place.</source>
        <translation>El decodificador &quot;%1&quot; no puede hacer lo que requieren las opciones: %2.<byte value="xd"/>
<byte value="xd"/>
Elija otras opciones o vuelva a poner en su lugar el decodificador propio de Tonewright.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the decoder did not say what it can do (it does not know &quot;--capabilities&quot;)</source>
        <translation>el decodificador no indicó lo que puede hacer (no reconoce &quot;--capabilities&quot;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write 24-bit WAV files</source>
        <translation>escribir archivos WAV de 24 bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write 32-bit floating point WAV files</source>
        <translation>escribir archivos WAV de 32 bits en coma flotante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>copy tags into the WAV files</source>
        <translation>copiar las etiquetas en los archivos WAV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check whether a WAV file is complete (to skip it)</source>
        <translation>comprobar si un archivo WAV está completo (para omitirlo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write WAV files at another sample rate</source>
        <translation>escribir archivos WAV con otra frecuencia de muestreo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mix stereo into mono WAV files</source>
        <translation>mezclar el estéreo en archivos WAV mono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write stereo WAV files of mono MP3 files</source>
        <translation>escribir archivos WAV estéreo a partir de archivos MP3 mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave out the dither</source>
        <translation>omitir el dither</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot;: skipped (already complete)</source>
        <translation>&quot;%1&quot;: omitido (ya está completo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot;: %2 samples clipped (peak %3 dBFS)</source>
        <translation>&quot;%1&quot;: %2 muestras recortadas (pico de %3 dBFS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file skipped (already complete).</source>
        <translation>Se omitió un archivo (ya estaba completo).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files skipped (already complete).</source>
        <translation>Se omitieron %1 archivos (ya estaban completos).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file clipped: see its line above.</source>
        <translation>Un archivo tiene muestras recortadas: consulte su línea más arriba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files clipped: see their lines above.</source>
        <translation>%1 archivos tienen muestras recortadas: consulte sus líneas más arriba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The output file &quot;%1&quot; was already written by this batch for another file; it is not replaced.</source>
        <translation>Este lote ya escribió el archivo de salida &quot;%1&quot; para otro archivo; no se reemplaza.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <translation>El archivo &quot;%1&quot; ya existe.<byte value="xd"/>
<byte value="xd"/>
¿Seguro que desea sobrescribirlo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite file?</source>
        <translation>¿Sobrescribir el archivo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>¿Desea detener la decodificación ahora o cuando termine el archivo que se está procesando?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop now</source>
        <translation>&amp;Detener ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;When done</source>
        <translation>Cuando &amp;termine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Go on decoding</source>
        <translation>&amp;Seguir decodificando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop and e&amp;xit</source>
        <translation>Detener y sa&amp;lir</translation>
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
        <translation>decodificados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 clipped</source>
        <translation>con recorte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 skipped</source>
        <translation>omitidos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed</source>
        <translation>fallidos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No batch has written a log yet.</source>
        <translation>Ningún lote ha escrito todavía un registro.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>16-bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ask each time</source>
        <translation>Preguntar cada vez</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Would you want to abort decoding and exit?</source>
        <translation>¿Desea interrumpir la decodificación y salir?</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>apply the gain of ReplayGain tags (Loudness option)</source>
        <translation>aplicar la ganancia de las etiquetas ReplayGain (opción Sonoridad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write broadcast WAV information (bext)</source>
        <translation>escribir la información Broadcast WAV (bext)</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>&quot;Technical Support&quot; in the Help menu says what to do about this error:</source>
        <translation>&quot;Asistencia técnica&quot; en el menú Ayuda indica qué hacer con este error:</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Se ha producido al menos un error. ¿Desea ver el registro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <translation>Procesando el archivo %1 de %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Working on files %1 to %2 of %3: &quot;%4&quot; and %5 more</source>
        <translation>Procesando los archivos %1 a %2 de %3: &quot;%4&quot; y %5 más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current file:%1, Percent: %2%</source>
        <translation>Archivo actual: %1, porcentaje: %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files at once:%1, Percent: %2%</source>
        <translation>Archivos a la vez: %1, porcentaje: %2%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding finished</source>
        <translation>Decodificación terminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished decode</source>
        <translation>Decodificación finalizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moved &quot;%1&quot; to the trash.</source>
        <translation>Se movió &quot;%1&quot; a la papelera.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted &quot;%1&quot; for good: its drive has no trash that could take it.</source>
        <translation>&quot;%1&quot; se ha eliminado definitivamente: su unidad no tiene una papelera que pudiera recibirlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could neither be moved to the trash nor deleted; it stays where it is.</source>
        <translation>No se pudo mover &quot;%1&quot; a la papelera ni eliminarlo; se queda donde está.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; stays where it is: its WAV file &quot;%2&quot; could not be written to the disk.</source>
        <translation>&quot;%1&quot; se queda donde está: no se pudo escribir en el disco su archivo WAV &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <translation>¡Se produjo un error al intentar decodificar &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot;, %2 long.</source>
        <translation>Se conservó un archivo WAV parcial con el audio que se pudo decodificar: &quot;%1&quot;, de %2 de duración.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A partial WAV file with the audio that could be decoded was kept: &quot;%1&quot; (its length cannot be read).</source>
        <translation>Se conservó un archivo WAV parcial con el audio que se pudo decodificar: &quot;%1&quot; (no se puede leer su duración).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is partial because the MP3 file is cut short: it holds %1 of the %2 frames it announces.</source>
        <translation>Es parcial porque el archivo MP3 está cortado: contiene %1 de las %2 tramas que anuncia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: the parts that could not be read are missing.</source>
        <translation>Es parcial porque el archivo MP3 está dañado: faltan las partes que no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file is damaged: decoding stopped at the first damaged part.</source>
        <translation>Es parcial porque el archivo MP3 está dañado: la decodificación se detuvo en la primera parte dañada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is partial because the MP3 file changes its sample rate or channels after frame %1, and the rest cannot go into the same WAV file.</source>
        <translation>Es parcial porque el archivo MP3 cambia su frecuencia de muestreo o sus canales después de la trama %1, y el resto no cabe en el mismo archivo WAV.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is partial because the decoder did not decode the whole MP3 file.</source>
        <translation>Es parcial porque el decodificador no decodificó todo el archivo MP3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; was not decoded: its WAV file could not be written to the output drive. %2 The decoder said: %3</source>
        <translation>&quot;%1&quot; no se ha decodificado: su archivo WAV no se pudo escribir en la unidad de destino. %2 El decodificador indicó: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive does not accept the name of the WAV file (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space).</source>
        <translation>La unidad no acepta el nombre del archivo WAV (las unidades FAT y exFAT rechazan caracteres como : ? * &quot; &lt; &gt; | y los nombres que terminan en un punto o un espacio).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive does not accept these names (FAT and exFAT drives refuse characters such as : ? * &quot; &lt; &gt; | and names that end in a dot or a space; some drives take only English letters):</source>
        <translation>La unidad de salida no acepta estos nombres (las unidades FAT y exFAT rechazan caracteres como : ? * &quot; &lt; &gt; | y los nombres que terminan en un punto o un espacio; algunas unidades solo aceptan letras inglesas):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick &quot;Replace characters the output drive does not accept&quot; in Options to write them with those characters replaced by &quot;_&quot;, or rename the files; then press Decode again. The files stay in the list.</source>
        <translation>Marque «Reemplazar los caracteres que la unidad de salida no acepta» en Opciones para escribirlos con esos caracteres reemplazados por «_», o cambie el nombre de los archivos; después pulse de nuevo Decodificar. Los archivos permanecen en la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; was not decoded: the output drive does not accept its name (%2). Tick &quot;Replace characters the output drive does not accept&quot; in Options to have them replaced.</source>
        <translation>«%1» no se decodificó: la unidad de salida no acepta su nombre (%2). Marque «Reemplazar los caracteres que la unidad de salida no acepta» en Opciones para que se reemplacen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a dot at the end</source>
        <translation>un punto al final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a space at the end</source>
        <translation>un espacio al final</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The drive did not let the WAV file be created.</source>
        <translation>La unidad no ha permitido crear el archivo WAV.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing to the drive failed: it may have been removed, be damaged, or not take a file this large.</source>
        <translation>La escritura en la unidad ha fallado: puede que se haya retirado, que esté dañada o que no admita un archivo tan grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The drive is full.</source>
        <translation>La unidad está llena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One file could not be written to the output drive: see its line above.</source>
        <translation>Un archivo no se pudo escribir en la unidad de destino: vea su línea más arriba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files could not be written to the output drive: see their lines above.</source>
        <translation>%1 archivos no se pudieron escribir en la unidad de destino: vea sus líneas más arriba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit. The files left in the list need about %3 there; %4 are free.</source>
        <translation>La unidad de destino &quot;%1&quot; está llena: el archivo WAV de &quot;%2&quot; no cabía. Los archivos que quedan en la lista necesitan allí unos %3; hay %4 libres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output drive &quot;%1&quot; is full: the WAV file of &quot;%2&quot; did not fit.</source>
        <translation>La unidad de destino &quot;%1&quot; está llena: el archivo WAV de &quot;%2&quot; no cabía.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make room on the drive, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Libere espacio en la unidad o elija otra carpeta para los archivos WAV en Opciones; después pulse de nuevo Decodificar. Los archivos que aún no se han decodificado permanecen en la lista.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The decoder could not be started for &quot;%1&quot;: %2</source>
        <translation>No se pudo iniciar el decodificador para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The batch stopped: %1</source>
        <translation>El lote se detuvo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded one file in %1</source>
        <translation>Se decodificó un archivo en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoded %1 files in %2</source>
        <translation>Se decodificaron %1 archivos en %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>No se pudo decodificar un archivo; probablemente tiene un formato incorrecto o lo está usando otra aplicación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>No se pudieron decodificar %1 archivos; probablemente tienen un formato incorrecto o los está usando otra aplicación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped after %1 of %2 files in %3</source>
        <translation>Se detuvo tras %1 de %2 archivos en %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The WAV files cannot be written into the folder &quot;%1&quot;: you may not write there, or its drive is read-only.</source>
        <translation>No se pueden escribir los archivos WAV en la carpeta &quot;%1&quot;: no tiene permiso de escritura en ella o su unidad es de solo lectura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &quot;%1&quot; for the WAV files cannot be created: %2</source>
        <translation>No se puede crear la carpeta &quot;%1&quot; para los archivos WAV: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is a file.</source>
        <translation>&quot;%1&quot; es un archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>you may not write into &quot;%1&quot;, or its drive is read-only.</source>
        <translation>no tiene permiso de escritura en &quot;%1&quot; o su unidad es de solo lectura.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The WAV files should go into the folder &quot;%1&quot;, but a file of that name is there.</source>
        <translation>Los archivos WAV deberían guardarse en la carpeta &quot;%1&quot;, pero ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the folder writable, or choose another folder for the WAV files in Options; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Haga que se pueda escribir en la carpeta o elija otra carpeta para los archivos WAV en Opciones; después pulse de nuevo Decodificar. Los archivos que aún no se han decodificado permanecen en la lista.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The WAV file &quot;%1&quot; cannot be written: its path is too long (a file or folder name may have at most 255 bytes, a whole path 4,095).</source>
        <translation>No se puede escribir el archivo WAV «%1»: su ruta es demasiado larga (un nombre de archivo o de carpeta puede tener como máximo 255 bytes, una ruta entera 4.095).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a shorter output folder in Options, or give the MP3 files or their folders shorter names; then press Decode again. The files not decoded yet stay in the list.</source>
        <translation>Elija una carpeta de salida más corta en Opciones o dé nombres más cortos a los archivos MP3 o a sus carpetas; después pulse de nuevo Decodificar. Los archivos que aún no se han decodificado permanecen en la lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Decoding stopped</source>
        <translation>Decodificación detenida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoding not started</source>
        <translation>Decodificación no iniciada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please type or browse the folder for the WAV files, or choose &quot;Same as input file folder&quot;.</source>
        <translation>Escriba o busque la carpeta para los archivos WAV, o elija &quot;Misma carpeta que el archivo de entrada&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has 1 core)</source>
        <translation>(este equipo tiene 1 núcleo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(this computer has %1 cores)</source>
        <translation>(este equipo tiene %1 núcleos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep the folders below:</source>
        <translation>&amp;Conservar las subcarpetas de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder whose sub-folders are kept:</source>
        <translation>Elija la carpeta cuyas subcarpetas se conservarán:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please type or browse the folder whose sub-folders are kept, or clear &quot;Keep the folders below&quot;.</source>
        <translation>Escriba o busque la carpeta cuyas subcarpetas se conservarán, o desmarque &quot;Conservar las subcarpetas de&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;WAV sample format:</source>
        <translation>&amp;Formato de muestra WAV:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32-bit floating point (never clips)</source>
        <translation>32 bits en coma flotante (nunca recorta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;tags into the WAV files</source>
        <translation>Copiar las e&amp;tiquetas en los archivos WAV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace characters the o&amp;utput drive does not accept</source>
        <translation>Reemplazar los caracteres que la &amp;unidad de salida no acepta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When a WAV file already e&amp;xists:</source>
        <translation>Si un archivo WAV ya e&amp;xiste:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip it if it is complete</source>
        <translation>Omitirlo si está completo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace it</source>
        <translation>Reemplazarlo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Make WAV files for:</source>
        <translation>Crear archivos WAV &amp;para:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the MP3 (no change)</source>
        <translation>Como el MP3 (sin cambios)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio CD (44.1 kHz, 16-bit, stereo)</source>
        <translation>CD de audio (44,1 kHz, 16 bits, estéreo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampler (44.1 kHz, 16-bit, mono)</source>
        <translation>Sampler (44,1 kHz, 16 bits, mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast (48 kHz, 24-bit)</source>
        <translation>Radiodifusión (48 kHz, 24 bits)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speech recognition (16 kHz, 16-bit, mono)</source>
        <translation>Reconocimiento de voz (16 kHz, 16 bits, mono)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample &amp;rate:</source>
        <translation>Frecuencia de mue&amp;streo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As the MP3</source>
        <translation>Como el MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ch&amp;annels:</source>
        <translation>Ca&amp;nales:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mono (one channel)</source>
        <translation>Mono (un canal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo (two channels)</source>
        <translation>Estéreo (dos canales)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;ither resampled or mixed sound</source>
        <translation>D&amp;ither en el sonido remuestreado o mezclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents...</source>
        <translation>Contenido...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Preguntas frecuentes (FAQ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on the web</source>
        <translation>%1 en la web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonewright Log</source>
        <translation>Registro de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 File</source>
        <translation>Archivo MP3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Elija la carpeta donde guardar los archivos WAV decodificados:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>¡HHCtrl.OCX no está instalado!<byte value="xd"/> ¡No se puede mostrar HTMLHELP!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>¡No se puede cargar la función HTMLHELP!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonewright Help</source>
        <translation>Ayuda de Tonewright</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The help file &quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir el archivo de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help file has no page &quot;%1&quot;.</source>
        <translation>El archivo de ayuda no contiene la página &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index...</source>
        <translation>Índice...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copyright (c) The Tonewright developers</source>
        <translation>Copyright (c) Los desarrolladores de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Tonewright</source>
        <translation>Acerca de Tonewright</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free of charge. All rights reserved.</source>
        <translation>Gratuito. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <location filename="../ui/TFormLog.ui" line="+37"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Añadir archivos a la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+104"/>
        <location line="+38"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove selected files from list</source>
        <translation>Quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-36"/>
        <location line="+33"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all entries from the list</source>
        <translation>Quitar todas las entradas de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-30"/>
        <location line="+35"/>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show options dialog</source>
        <translation>Mostrar el diálogo de opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="-33"/>
        <location line="+36"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Files to decode</source>
        <translation>Archivos por decodificar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="-34"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the removed files back in the list (Ctrl+Z)</source>
        <translation>Volver a poner los archivos quitados en la lista (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remaining time:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remaining time</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Empieza a decodificar a WAV los archivos de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/TFormMain.cpp" line="+4"/>
        <source>&amp;Decode</source>
        <translation>&amp;Decodificar</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/TFormMain.cpp" line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Exit when done decoding</source>
        <translation>Salir al &amp;terminar de decodificar</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Send to tray</source>
        <translation>Enviar a la bandeja del sistema</translation>
    </message>
    <message>
        <location filename="../ui/TFormMain.cpp" line="-4"/>
        <location line="+34"/>
        <source>Show &amp;log</source>
        <translation>Mostrar el &amp;registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stay on &amp;top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <location filename="../ui/TFormOptions.ui" line="+9"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select out directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Misma carpeta que el archivo de entrada</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Choose directory</source>
        <translation>&amp;Elegir carpeta</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Open out directory when done decoding</source>
        <translation>A&amp;brir la carpeta de salida al terminar de decodificar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Delete source file after processing</source>
        <translation>Eliminar el archivo de &amp;origen tras procesarlo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>&amp;Reproducir un sonido al terminar de decodificar</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;Files decoded at once:</source>
        <translation>Archivos &amp;decodificados a la vez:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
</TS>

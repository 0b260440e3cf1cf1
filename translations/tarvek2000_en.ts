<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Board</name>
    <message>
        <source> Tarvek schatten</source>
        <translation> Tarvek Game Board</translation>
    </message>
    <message>
        <source>Gemeten:</source>
        <translation>Measured:</translation>
    </message>
    <message>
        <source>Geschat:</source>
        <translation>Estimated:</translation>
    </message>
    <message>
        <source>Verschil:</source>
        <translation>Off by:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Stoppen</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tekent een nieuwe hoek.</source>
        <translation>Draws a new angle.</translation>
    </message>
    <message>
        <source>Stopt het spel en gaat terug naar het beginscherm.</source>
        <translation>Stops the match and goes back to the start screen.</translation>
    </message>
    <message>
        <source>speler links</source>
        <translation>left player</translation>
    </message>
    <message>
        <source>speler rechts</source>
        <translation>right player</translation>
    </message>
    <message>
        <source>Schatting van %1</source>
        <translation>%1&apos;s estimate</translation>
    </message>
    <message>
        <source>Pijltjes voor de schatting van %1</source>
        <translation>Arrows for %1&apos;s estimate</translation>
    </message>
    <message>
        <source>Schuifbalk voor de schatting van %1</source>
        <translation>Slider for %1&apos;s estimate</translation>
    </message>
    <message>
        <source>OK voor de schatting van %1</source>
        <translation>OK for %1&apos;s estimate</translation>
    </message>
    <message>
        <source>Punten van %1</source>
        <translation>%1&apos;s points</translation>
    </message>
    <message>
        <source>Gemeten hoek bij %1</source>
        <translation>Measured angle for %1</translation>
    </message>
    <message>
        <source>Geschatte hoek van %1</source>
        <translation>%1&apos;s estimated angle</translation>
    </message>
    <message>
        <source>Verschil bij %1</source>
        <translation>Difference for %1</translation>
    </message>
    <message>
        <source>volgende</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tarvek schatten, speelbord</source>
        <translation>Tarvek Angle Estimation, game board</translation>
    </message>
    <message>
        <source>Speler links</source>
        <translation>Left player</translation>
    </message>
    <message>
        <source>Speler rechts</source>
        <translation>Right player</translation>
    </message>
    <message>
        <source>Nog niet gemeten</source>
        <translation>Not measured yet</translation>
    </message>
    <message>
        <source>Nog niet geschat</source>
        <translation>Not estimated yet</translation>
    </message>
    <message>
        <source>Nog geen verschil</source>
        <translation>No difference yet</translation>
    </message>
    <message>
        <source>%1 graad</source>
        <translation>%1 degree</translation>
    </message>
    <message>
        <source>%1 graden</source>
        <translation>%1 degrees</translation>
    </message>
    <message>
        <source>%1 punt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 zegt de laatste uitslag nog eens.</source>
        <translation>%1 says the last result again.</translation>
    </message>
    <message>
        <source>Typ een hoek van %1 tot en met %2 graden en druk op Enter.</source>
        <translation>Type an angle from %1 to %2 degrees and press Enter.</translation>
    </message>
    <message>
        <source>Hoek van %1° t/m %2° invullen a.u.b.!</source>
        <translation>Please enter an angle from %1° to %2°!</translation>
    </message>
    <message>
        <source>Vul een hoek in van %1 tot en met %2 graden</source>
        <translation>Please enter an angle from %1 to %2 degrees</translation>
    </message>
    <message>
        <source>Eén graad meer</source>
        <translation>One degree more</translation>
    </message>
    <message>
        <source>Eén graad minder</source>
        <translation>One degree less</translation>
    </message>
    <message>
        <source>%1 links</source>
        <translation>%1 on the left</translation>
    </message>
    <message>
        <source>%1 rechts</source>
        <translation>%1 on the right</translation>
    </message>
    <message>
        <source>%1 is aan de beurt</source>
        <translation>It&apos;s %1&apos;s turn</translation>
    </message>
    <message>
        <source>%1 %2, totaal %3</source>
        <translation>%1 %2, total %3</translation>
    </message>
    <message>
        <source>%1 schatte %2, verschil %3, %4, totaal %5.</source>
        <translation>%1 estimated %2, off by %3, %4, total %5.</translation>
    </message>
    <message>
        <source>De hoek was %1.</source>
        <translation>The angle was %1.</translation>
    </message>
    <message>
        <source>Nog geen uitslag</source>
        <translation>No result yet</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Speelt tot dit aantal punten, van %1 tot %2 (nu %3).</source>
        <translation>Plays to this many points, from %1 to %2 (now %3).</translation>
    </message>
    <message>
        <source>punten</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Speelt met of zonder piepjes (nu %1).</source>
        <translation>Plays with or without beeps (now %1).</translation>
    </message>
    <message>
        <source>aan</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aan|uit</source>
        <translation>on|off</translation>
    </message>
    <message>
        <source>Verbergt de eerste schatting voor de tweede speler (nu %1).</source>
        <translation>Hides the first estimate from the second player (now %1).</translation>
    </message>
    <message>
        <source>De taal van het spel (nu %1).</source>
        <translation>The game&apos;s language (now %1).</translation>
    </message>
    <message>
        <source>Toont deze hulp.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Toont het versienummer.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>Speelt zonder piepjes, voor een stille klas.</source>
        <translation>Plays without beeps, for a quiet classroom.</translation>
    </message>
    <message>
        <source>Gebruik: %1 [opties]
Tarvek schatten: twee spelers schatten om de beurt hoe groot een hoek is.

Opties:
</source>
        <translation>Usage: %1 [options]
Tarvek Angle Estimation: two players take turns estimating how large an angle is.

Options:
</translation>
    </message>
    <message>
        <source>
Instellingen voor elke keer staan in het bestand van de gebruiker,
  %1
en in dat van de computer, voor alle gebruikers,
  %2
met een regel per instelling: doel=100, geluid=uit, taal=en of
verbergen=aan. De opdrachtregel gaat voor het bestand van de gebruiker,
en dat voor het bestand van de computer.
</source>
        <translation>
Settings for every run are in the user&apos;s file,
  %1
and in the computer&apos;s, for all users,
  %2
with one setting per line: target=100, sound=off, language=en or hide=on
(or doel, geluid, taal, verbergen). The command line takes precedence over
the user&apos;s file, and the user&apos;s file over the computer&apos;s.
</translation>
    </message>
    <message>
        <source>
Qt-opties zoals -platform en -style gaan door naar Qt.
</source>
        <translation>
Qt options such as -platform and -style are passed on to Qt.
</translation>
    </message>
    <message>
        <source>%1: %2. Zie: %1 --help
</source>
        <translation>%1: %2. See: %1 --help
</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fout in de opties: %1</source>
        <translation>error in the options: %1</translation>
    </message>
    <message>
        <source>onbekend argument &apos;%1&apos;</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>uit</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>De bedoeling is dat je gaat schatten hoe groot hoeken </source>
        <translation>The idea is that you estimate how large angles </translation>
    </message>
    <message>
        <source>zijn. Schatten is iets anders dan raden! </source>
        <translation>are. Estimating is not the same as guessing! </translation>
    </message>
    <message>
        <source>Voorbeeld:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>  De hoek is in werkelijkheid 70° en je hebt 78° geschat.</source>
        <translation>  The angle is really 70° and you estimated 78°.</translation>
    </message>
    <message>
        <source>Het is niet toegestaan om hoeken te meten!</source>
        <translation>Measuring the angles is not allowed!</translation>
    </message>
    <message>
        <source>De speler die het eerst %1 punten behaalt, wint!</source>
        <translation>The first player to reach %1 points wins!</translation>
    </message>
    <message>
        <source>   Succes!</source>
        <translation>   Good luck!</translation>
    </message>
    <message>
        <source> Tarvek - Help</source>
        <translation> Tarvek - Help</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Spelregels</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Terug naar het beginscherm.</source>
        <translation>Back to the start screen.</translation>
    </message>
    <message>
        <source>Als je antwoord precies goed is, win je %1 punten. </source>
        <translation>If your answer is exactly right, you win %1 points. </translation>
    </message>
    <message>
        <source>Zit je er minder dan %1° naast, dan krijg je het verschil  </source>
        <translation>If you are less than %1° off, you get the difference  </translation>
    </message>
    <message>
        <source>tussen %1  en het aantal graden dat je er naast zit.</source>
        <translation>between %1 and the number of degrees you are off.</translation>
    </message>
    <message>
        <source>  Je hebt dus 8° te veel. Je krijgt %1 - 8 = %2 punten.</source>
        <translation>  So you are 8° too high. You get %1 - 8 = %2 points.</translation>
    </message>
    <message>
        <source>Is het verschil groter dan %1°, dan krijg je geen punten.</source>
        <translation>If the difference is more than %1°, you get no points.</translation>
    </message>
</context>
<context>
    <name>NameEntry</name>
    <message>
        <source> Vul je naam in en druk op ENTER</source>
        <translation> Type your name and press ENTER</translation>
    </message>
    <message>
        <source>Speler links</source>
        <translation>Left player</translation>
    </message>
    <message>
        <source>Speler rechts</source>
        <translation>Right player</translation>
    </message>
    <message>
        <source>Speler 1, vul je naam in:</source>
        <translation>Player 1, your name:</translation>
    </message>
    <message>
        <source>Speler 2, vul je naam in:</source>
        <translation>Player 2, your name:</translation>
    </message>
    <message>
        <source>Naam van speler 1 (links)</source>
        <translation>Name of player 1 (left)</translation>
    </message>
    <message>
        <source>Naam van speler 2 (rechts)</source>
        <translation>Name of player 2 (right)</translation>
    </message>
    <message>
        <source>Typ je naam en druk op Enter.</source>
        <translation>Type your name and press Enter.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>opdrachtregel</source>
        <translation>command line</translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: het doel is een geheel getal van %3 tot %4</source>
        <translation>%1=%2 is not used: the target is a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: het geluid is aan of uit</source>
        <translation>%1=%2 is not used: the sound is on or off</translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: verbergen is aan of uit</source>
        <translation>%1=%2 is not used: hiding is on or off</translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: de taal is nl of en</source>
        <translation>%1=%2 is not used: the language is nl or en</translation>
    </message>
    <message>
        <source>onbekende instelling %1=%2 wordt niet gebruikt</source>
        <translation>unknown setting %1=%2 is not used</translation>
    </message>
    <message>
        <source>kan het bestand niet lezen (%1); de instellingen erin worden niet gebruikt</source>
        <translation>cannot read the file (%1); the settings in it are not used</translation>
    </message>
    <message>
        <source>%1 staat ook op regel %2; de laatste goede waarde telt</source>
        <translation>%1 is also set on line %2; the last good value counts</translation>
    </message>
    <message>
        <source>deze regel is geen instelling (sleutel=waarde) en wordt niet gebruikt: %1</source>
        <translation>this line is not a setting (key=value) and is not used: %1</translation>
    </message>
    <message>
        <source>kan de map niet lezen (%1); de instellingen erin worden niet gebruikt</source>
        <translation>cannot read the folder (%1); the settings in it are not used</translation>
    </message>
    <message>
        <source>dit is een map, geen instellingenbestand; er wordt niets uit gelezen</source>
        <translation>this is a folder, not a settings file; nothing is read from it</translation>
    </message>
    <message>
        <source>dit is een pipe, geen gewoon bestand; er wordt niets uit gelezen</source>
        <translation>this is a pipe, not a regular file; nothing is read from it</translation>
    </message>
    <message>
        <source>dit is een apparaat, geen gewoon bestand; er wordt niets uit gelezen</source>
        <translation>this is a device, not a regular file; nothing is read from it</translation>
    </message>
    <message>
        <source>dit is geen gewoon bestand; er wordt niets uit gelezen</source>
        <translation>this is not a regular file; nothing is read from it</translation>
    </message>
    <message>
        <source>het bestand is %1 kB, groter dan de %2 kB van een instellingenbestand; er wordt niets uit gelezen</source>
        <translation>the file is %1 kB, larger than the %2 kB of a settings file; nothing is read from it</translation>
    </message>
    <message>
        <source>niet getoond: nog %1 van de %2 problemen in dit bestand</source>
        <translation>not shown: %1 more of the %2 problems in this file</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source> Tarvek Schatten</source>
        <translation> Tarvek Angle Estimation</translation>
    </message>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stoppen</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Jullie moeten in dit programma hoeken schatten.</source>
        <translation>In this program you estimate angles.</translation>
    </message>
    <message>
        <source>Scherpe hoek: 0° &lt; hoek &lt; 90°</source>
        <translation>Acute angle: 0° &lt; angle &lt; 90°</translation>
    </message>
    <message>
        <source>Een scherpe hoek is kleiner dan 90 graden.</source>
        <translation>An acute angle is smaller than 90 degrees.</translation>
    </message>
    <message>
        <source>Rechte hoek = 90°</source>
        <translation>Right angle = 90°</translation>
    </message>
    <message>
        <source>Een rechte hoek is 90 graden.</source>
        <translation>A right angle is 90 degrees.</translation>
    </message>
    <message>
        <source>Stompe hoek: 90° &lt; hoek &lt; 180°</source>
        <translation>Obtuse angle: 90° &lt; angle &lt; 180°</translation>
    </message>
    <message>
        <source>Een stompe hoek is groter dan 90 graden.</source>
        <translation>An obtuse angle is larger than 90 degrees.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Begint een nieuw spel.</source>
        <translation>Starts a new match.</translation>
    </message>
    <message>
        <source>Toont de spelregels.</source>
        <translation>Shows the rules of the game.</translation>
    </message>
    <message>
        <source>Sluit het programma af.</source>
        <translation>Closes the program.</translation>
    </message>
    <message>
        <source>Tarvek Schatten, beginscherm</source>
        <translation>Tarvek Angle Estimation, start screen</translation>
    </message>
    <message>
        <source>Tarvek</source>
        <translation>Tarvek</translation>
    </message>
    <message>
        <source>Tekening van een scherpe hoek</source>
        <translation>Drawing of an acute angle</translation>
    </message>
    <message>
        <source>Tekening van een rechte hoek</source>
        <translation>Drawing of a right angle</translation>
    </message>
    <message>
        <source>Tekening van een stompe hoek</source>
        <translation>Drawing of an obtuse angle</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>niet gezet</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>tarvek2000: geen scherm om het spel op te tonen (DISPLAY is %1); start het vanuit een bureaubladsessie, of onder Xvfb met DISPLAY gezet.
</source>
        <translation>tarvek2000: no display to show the game on (DISPLAY is %1); start it from a desktop session, or under Xvfb with DISPLAY set.
</translation>
    </message>
    <message>
        <source>tarvek2000: de vertaling naar &apos;%1&apos; is niet gevonden; het spel is in het Nederlands.
</source>
        <translation>tarvek2000: the translation to &apos;%1&apos; was not found; the game is in Dutch.
</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>adres van de pagina</source>
        <translation>page address</translation>
    </message>
    <message>
        <source>Het spel is gestopt. Laad de pagina opnieuw om weer te spelen.</source>
        <translation>The game has stopped. Reload the page to play again.</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>%1 heeft gewonnen!</source>
        <translation>%1 has won!</translation>
    </message>
    <message>
        <source> Winnaar</source>
        <translation> Winner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, terug naar het beginscherm</source>
        <translation>OK, back to the start screen</translation>
    </message>
    <message>
        <source>Nog geen winnaar</source>
        <translation>No winner yet</translation>
    </message>
</context>
</TS>

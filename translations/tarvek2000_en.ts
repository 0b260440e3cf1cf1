<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Speelt tot dit aantal punten, van %1 tot %2 (nu %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>punten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speelt met of zonder piepjes (nu %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aan|uit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De taal van het spel (nu %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont deze hulp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont het versienummer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speelt zonder piepjes, voor een stille klas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebruik: %1 [opties]
Tarvek schatten: twee spelers schatten om de beurt hoe groot een hoek is.

Opties:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Instellingen voor elke keer staan in het bestand van de gebruiker,
  %1
en in dat van de computer, voor alle gebruikers,
  %2
met een regel per instelling: doel=100, geluid=uit of taal=en. De
opdrachtregel gaat voor het bestand van de gebruiker, en dat voor het
bestand van de computer.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Qt-opties zoals -platform en -style gaan door naar Qt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Zie: %1 --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fout in de opties: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onbekend argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>opdrachtregel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: het doel is een geheel getal van %3 tot %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: het geluid is aan of uit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 wordt niet gebruikt: de taal is nl of en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onbekende instelling %1=%2 wordt niet gebruikt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kan het bestand niet lezen (%1); de instellingen erin worden niet gebruikt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>het bestand is geen instellingenbestand; de instellingen erin worden niet gebruikt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>niet gezet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarvek2000: geen scherm om het spel op te tonen (DISPLAY is %1); start het vanuit een bureaubladsessie, of onder Xvfb met DISPLAY gezet.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

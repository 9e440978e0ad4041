<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Erabilera: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[aukerak]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Aukerak:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Aukera ezezaguna: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Aukera ezezagunak: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Balio bat falta da &apos;%1&apos; aukeraren ondoren.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Ustekabeko balioa &apos;%1&apos; aukeraren ondoren.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Binary adder trainer, in Basque and Spanish: a one-bit full adder and an
n-bit ripple-carry adder add numbers gate by gate and stage by stage.</source>
        <translation>Ozmaila bitarren simuladorea, euskaraz eta gaztelaniaz: bit bateko ozmaila
osoak eta n biteko RCA ozmailak zenbakiak batzen dituzte, atez ate eta etapaz
etapa.</translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation>Laguntza hau erakutsi eta irten.</translation>
    </message>
    <message>
        <source>Output version information and exit.</source>
        <translation>Bertsioa erakutsi eta irten.</translation>
    </message>
    <message>
        <source>Keep the display&apos;s resolution and fit the screens to it, without asking (for this run, whatever the settings say).</source>
        <translation>Pantailaren resoluzioa mantendu eta programaren pantailak hartara egokitu, galdetu gabe (exekuzio honetan, ezarpenek zer dioten gorabehera).</translation>
    </message>
    <message>
        <source>Switch the display to 1024x768 while the program runs, without asking (for this run, whatever the settings say).</source>
        <translation>Pantaila 1024x768 resoluziora aldatu programak dirauen bitartean, galdetu gabe (exekuzio honetan, ezarpenek zer dioten gorabehera).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Ustekabeko argumentua: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--keep-resolution and --switch-resolution exclude each other.</source>
        <translation>--keep-resolution eta --switch-resolution ezin dira batera erabili.</translation>
    </message>
    <message>
        <source>Open every trainer in exercise mode, where the student predicts the result and the adder checks it (for this run, whatever the settings say).</source>
        <translation>Entrenatzaile guztiak ariketa moduan ireki: ikasleak emaitza iragartzen du eta ozmailak egiaztatzen du (exekuzio honetan, ezarpenek zer dioten gorabehera).</translation>
    </message>
</context>
</TS>

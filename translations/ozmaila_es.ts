<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="eu">
<context>
    <name>Exercise</name>
    <message>
        <source>ARIKETA</source>
        <extracomment>The button that turns exercise mode on and off.</extracomment>
        <translation>EJERCICIO</translation>
    </message>
    <message>
        <source>Zuzen: %1 / %2</source>
        <extracomment>Exercises with every digit right, over exercises checked.</extracomment>
        <translation>Correctas: %1 / %2</translation>
    </message>
    <message>
        <source>%1 zifratik %2 zuzen</source>
        <extracomment>%1 digits predicted, %2 of them right.</extracomment>
        <translation>%2 de %1 cifras correctas</translation>
    </message>
    <message>
        <source>%1: %2 izan behar zuen</source>
        <extracomment>A digit predicted wrong: %1 is its name, %2 the digit it should be.</extracomment>
        <translation>%1: debía ser %2</translation>
    </message>
    <message>
        <source>Ariketa</source>
        <extracomment>The exercise mode button, as a screen reader names it.</extracomment>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>irteerako eramana</source>
        <translation>acarreo de salida</translation>
    </message>
</context>
<context>
    <name>FullScreenForm</name>
    <message>
        <source>Hasiera</source>
        <extracomment>The home icon: back to the cover.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Atzera</source>
        <extracomment>The back icon: to the screen that led here.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Itzuli</source>
        <extracomment>The return icon of a stage opened from the n-bit trainer.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Irten</source>
        <extracomment>The exit icon.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ozmaila logoa</source>
        <translation>Logotipo de Ozmaila</translation>
    </message>
    <message>
        <source>Lanean</source>
        <extracomment>The work-in-progress signs shown while a run goes on.</extracomment>
        <translation>Trabajando</translation>
    </message>
</context>
<context>
    <name>RunButton</name>
    <message>
        <source>Batu</source>
        <extracomment>The run button&apos;s &quot;+&quot;, as a screen reader says it: a press starts a run.</extracomment>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>GELDITU</source>
        <extracomment>A run is going on: a press pauses it.</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Gelditu</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>SEGI</source>
        <extracomment>A run is paused, or goes step by step: a press goes on with it.</extracomment>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>Segi</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>GARBITU</source>
        <extracomment>A run has ended: a press clears the screen for the next one.</extracomment>
        <translation>LIMPIAR</translation>
    </message>
    <message>
        <source>Garbitu</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>EGIAZTATU</source>
        <extracomment>An exercise: a press runs the adder to check the predictions.</extracomment>
        <translation>COMPROBAR</translation>
    </message>
    <message>
        <source>Egiaztatu</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>HURRENGOA</source>
        <extracomment>An exercise has been checked: a press draws the next one.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Hurrengoa</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SpokenRows</name>
    <message>
        <source>: </source>
        <extracomment>Between a control&apos;s name and its value, as in &quot;A sarrera: 1&quot;.</extracomment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>StageSaid</name>
    <message>
        <source>Etapa %1: A %2, B %3, sarrerako eramana %4</source>
        <extracomment>A stage of the n-bit adder as it starts or opens: %1 its bit position, %2 and %3 its operand bits, %4 the carry it received.</extracomment>
        <translation>Etapa %1: A %2, B %3, acarreo de entrada %4</translation>
    </message>
</context>
<context>
    <name>frmAukera</name>
    <message>
        <source>bit bateko ozmaila</source>
        <translation>sumador de un bit</translation>
    </message>
    <message>
        <source>n biteko ozmaila</source>
        <translation>sumador de n bits</translation>
    </message>
    <message>
        <source>RCA ozmailen simuladorea</source>
        <translation>Simulador de sumadores RCA</translation>
    </message>
</context>
<context>
    <name>frmBalioak</name>
    <message>
        <source>Denbora-diagrama</source>
        <translation>Cronograma</translation>
    </message>
    <message>
        <source>Denbora</source>
        <extracomment>The heading of the chart&apos;s first column.</extracomment>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>frmBitbat</name>
    <message>
        <source>bit bateko ozmaila</source>
        <translation>sumador de un bit</translation>
    </message>
    <message>
        <source>egia - taula</source>
        <translation>tabla de casos</translation>
    </message>
    <message>
        <source>Bit bateko ozmaila</source>
        <extracomment>The window&apos;s name in the task list.</extracomment>
        <translation>Sumador de un bit</translation>
    </message>
    <message>
        <source>A sarrera</source>
        <translation>Entrada A</translation>
    </message>
    <message>
        <source>B sarrera</source>
        <translation>Entrada B</translation>
    </message>
    <message>
        <source>Sarrerako eramana</source>
        <translation>Acarreo de entrada</translation>
    </message>
    <message>
        <source>AND atea 1</source>
        <translation>Puerta AND 1</translation>
    </message>
    <message>
        <source>AND atea 2</source>
        <translation>Puerta AND 2</translation>
    </message>
    <message>
        <source>XOR atea 1</source>
        <translation>Puerta XOR 1</translation>
    </message>
    <message>
        <source>XOR atea 2</source>
        <translation>Puerta XOR 2</translation>
    </message>
    <message>
        <source>OR atea</source>
        <translation>Puerta OR</translation>
    </message>
    <message>
        <source>AND atea 1, irteera</source>
        <translation>Puerta AND 1, salida</translation>
    </message>
    <message>
        <source>AND atea 2, irteera</source>
        <translation>Puerta AND 2, salida</translation>
    </message>
    <message>
        <source>XOR atea 1, irteera</source>
        <translation>Puerta XOR 1, salida</translation>
    </message>
    <message>
        <source>XOR atea 2, irteera</source>
        <translation>Puerta XOR 2, salida</translation>
    </message>
    <message>
        <source>OR atea, irteera</source>
        <translation>Puerta OR, salida</translation>
    </message>
    <message>
        <source>S batura</source>
        <translation>Suma S</translation>
    </message>
    <message>
        <source>Irteerako eramana</source>
        <translation>Acarreo de salida</translation>
    </message>
    <message>
        <source>S baturaren iragarpena</source>
        <translation>Predicción de la suma S</translation>
    </message>
    <message>
        <source>Irteerako eramanaren iragarpena</source>
        <translation>Predicción del acarreo de salida</translation>
    </message>
    <message>
        <source>%1. errenkada: %2</source>
        <extracomment>The truth table&apos;s marked row: %1 its number, %2 its cells.</extracomment>
        <translation>Fila %1: %2</translation>
    </message>
</context>
<context>
    <name>frmNbit</name>
    <message>
        <source>n biteko ozmaila</source>
        <translation>sumador de n bits</translation>
    </message>
    <message>
        <source>PAUSOKA</source>
        <extracomment>The mode button in normal mode: a press makes the run go step by step.</extracomment>
        <translation>A PASOS</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <extracomment>The mode button in step-by-step mode: a press makes the run go at its own pace.</extracomment>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>n biteko ozmaila</source>
        <comment>window name</comment>
        <extracomment>The window&apos;s name in the task list.</extracomment>
        <translation>Sumador de n bits</translation>
    </message>
    <message>
        <source>A bit %1</source>
        <extracomment>%1 is the bit&apos;s position, 0 for the least significant.</extracomment>
        <translation>A bit %1</translation>
    </message>
    <message>
        <source>B bit %1</source>
        <extracomment>%1 is the bit&apos;s position, 0 for the least significant.</extracomment>
        <translation>B bit %1</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <extracomment>A block of the adder; %1 is the bit position it adds.</extracomment>
        <translation>Etapa %1</translation>
    </message>
    <message>
        <source>, batura </source>
        <extracomment>Between a stage&apos;s name and the sum it gives, as in &quot;Etapa 0, batura 1&quot;.</extracomment>
        <translation>, suma </translation>
    </message>
    <message>
        <source>A hamartarrez</source>
        <translation>A en decimal</translation>
    </message>
    <message>
        <source>B hamartarrez</source>
        <translation>B en decimal</translation>
    </message>
    <message>
        <source>S hamartarrez</source>
        <translation>S en decimal</translation>
    </message>
    <message>
        <source>Sarrerako eramana</source>
        <translation>Acarreo de entrada</translation>
    </message>
    <message>
        <source>Eramana</source>
        <translation>Acarreo</translation>
    </message>
    <message>
        <source>Emaitzak, denbora-diagrama</source>
        <extracomment>The result row&apos;s header, which opens the timing chart.</extracomment>
        <translation>Resultados, cronograma</translation>
    </message>
    <message>
        <source>Denbora</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>, eramana </source>
        <extracomment>Between a stage&apos;s sum and the carry it gives, as in &quot;Etapa 0, batura 1, eramana 0&quot;.</extracomment>
        <translation>, acarreo </translation>
    </message>
    <message>
        <source>S%1 iragarpena</source>
        <extracomment>A toggle that predicts sum digit %1 in an exercise.</extracomment>
        <translation>Predicción de S%1</translation>
    </message>
    <message>
        <source>Irteerako eramanaren iragarpena</source>
        <translation>Predicción del acarreo de salida</translation>
    </message>
</context>
<context>
    <name>frmZenbat</name>
    <message>
        <source>Zenbat biteko ozmaila?</source>
        <translation>¿Sumador de cuantos bits?</translation>
    </message>
    <message>
        <source>%1 bitetakoa</source>
        <extracomment>An option of the width chooser: %1 is 2 to 8.</extracomment>
        <translation>de %1 bits</translation>
    </message>
    <message>
        <source>&amp;Onartu</source>
        <extracomment>The &amp; marks the access key, the letter after it.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
</TS>

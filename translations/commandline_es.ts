<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Binary adder trainer, in Basque and Spanish: a one-bit full adder and an
n-bit ripple-carry adder add numbers gate by gate and stage by stage.</source>
        <translation>Simulador de sumadores binarios, en euskera y en castellano: un sumador completo
de un bit y un sumador de n bits con acarreo en cascada suman números puerta a
puerta y etapa a etapa.</translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Output version information and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Keep the display&apos;s resolution and fit the screens to it, without asking (for this run, whatever the settings say).</source>
        <translation>Mantiene la resolución de la pantalla y ajusta a ella las pantallas del programa, sin preguntar (en esta ejecución, digan lo que digan los ajustes).</translation>
    </message>
    <message>
        <source>Switch the display to 1024x768 while the program runs, without asking (for this run, whatever the settings say).</source>
        <translation>Cambia la pantalla a 1024x768 mientras se ejecuta el programa, sin preguntar (en esta ejecución, digan lo que digan los ajustes).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--keep-resolution and --switch-resolution exclude each other.</source>
        <translation>--keep-resolution y --switch-resolution se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>Open every trainer in exercise mode, where the student predicts the result and the adder checks it (for this run, whatever the settings say).</source>
        <translation>Abre cada entrenador en modo ejercicio, en el que el estudiante predice el resultado y el sumador lo comprueba (en esta ejecución, digan lo que digan los ajustes).</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Aids</name>
    <message>
        <source>The %1 at column %2, row %3</source>
        <translation>%1 in Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>The %1 at row %2, columns %3–%4</source>
        <translation>%1 in Zeile %2, Spalten %3–%4</translation>
    </message>
    <message>
        <source>The %1 at column %2, rows %3–%4</source>
        <translation>%1 in Spalte %2, Zeilen %3–%4</translation>
    </message>
    <message>
        <source>There is no puzzle to give a hint on.</source>
        <translation>Es gibt kein Rätsel, zu dem ein Tipp möglich wäre.</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translation>Das Rätsel ist gelöst.</translation>
    </message>
    <message>
        <source>%1 is not part of the solution.</source>
        <translation>%1 gehört nicht zur Lösung.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every step left is on the board or in the hints shown: place the ships they show.</source>
        <translation>Jeder übrige Schritt steht schon auf dem Spielfeld oder in den gezeigten Tipps: Setzen Sie die Schiffe, die sie zeigen.</translation>
    </message>
    <message>
        <source>Reasoning alone finds nothing more here: this puzzle needs trial and error.</source>
        <translation>Logik allein findet hier nichts mehr: Dieses Rätsel braucht Ausprobieren.</translation>
    </message>
    <message>
        <source>There is no solution to check against.</source>
        <translation>Es gibt keine Lösung, mit der verglichen werden kann.</translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Bisher keine Fehler.</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 Schiff</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 Schiffe</translation>
    </message>
    <message>
        <source>%1 pencil note</source>
        <translation>%1 Bleistiftnotiz</translation>
    </message>
    <message>
        <source>%1 pencil notes</source>
        <translation>%1 Bleistiftnotizen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is not right: it is outlined.</source>
        <translation>%1 ist nicht richtig und rot umrandet.</translation>
    </message>
    <message>
        <source>%1 are not right: they are outlined.</source>
        <translation>%1 sind nicht richtig und rot umrandet.</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Schauen Sie auf %1.</translation>
    </message>
    <message>
        <source>Look at the fleet: which ships are left, and where can they still go?</source>
        <translation>Schauen Sie auf die Flotte: Welche Schiffe sind übrig, und wo können sie noch liegen?</translation>
    </message>
    <message>
        <source>Look at row %1.</source>
        <translation>Schauen Sie auf Zeile %1.</translation>
    </message>
    <message>
        <source>Look at column %1.</source>
        <translation>Schauen Sie auf Spalte %1.</translation>
    </message>
    <message>
        <source>Look at %1 and the squares near them.</source>
        <translation>Schauen Sie auf %1 und die Felder in ihrer Nähe.</translation>
    </message>
    <message>
        <source>Water at %1.</source>
        <translation>Wasser auf %1.</translation>
    </message>
    <message>
        <source>A ship part at %1.</source>
        <translation>Ein Schiffsteil auf %1.</translation>
    </message>
    <message>
        <source>Water at %1; a ship part at %2.</source>
        <translation>Wasser auf %1; ein Schiffsteil auf %2.</translation>
    </message>
    <message>
        <source>%1 does not fit with your other ships: no solution has them all.</source>
        <translation>%1 passt nicht zu Ihren anderen Schiffen: Keine Lösung enthält sie alle.</translation>
    </message>
    <message>
        <source>Reasoning alone finds nothing more here.</source>
        <translation>Logik allein findet hier nichts mehr.</translation>
    </message>
    <message>
        <source>From here the puzzle has more than one solution, so reasoning cannot decide the rest: place a ship where one fits, and the hints go on from it.</source>
        <translation>Von hier an hat das Rätsel mehr als eine Lösung, darum kann Logik den Rest nicht entscheiden: Setzen Sie ein Schiff, wo eines passt, und die Tipps gehen von dort weiter.</translation>
    </message>
</context>
<context>
    <name>Boats game ID</name>
    <message>
        <source>the board&apos;s width is missing at character %1; a game ID starts with the size, like 6x6</source>
        <translation>die Breite des Spielfelds fehlt bei Zeichen %1; eine Spiel-ID beginnt mit der Größe, etwa 6x6</translation>
    </message>
    <message>
        <source>the board&apos;s height is missing at character %1; a game ID starts with the size, like 6x6</source>
        <translation>die Höhe des Spielfelds fehlt bei Zeichen %1; eine Spiel-ID beginnt mit der Größe, etwa 6x6</translation>
    </message>
    <message>
        <source>the longest ship&apos;s length is missing at character %1, after the &apos;f&apos;</source>
        <translation>die Länge des längsten Schiffs fehlt bei Zeichen %1, nach dem &apos;f&apos;</translation>
    </message>
    <message>
        <source>the longest ship has %1 squares; ships are 1 to %2 squares long</source>
        <translation>das längste Schiff hat %1 Felder; Schiffe sind 1 bis %2 Felder lang</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is not a difficulty: de, dn, dt or dh</source>
        <translation>&apos;%1&apos; bei Zeichen %2 ist keine Schwierigkeit: de, dn, dt oder dh</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a number of ships</source>
        <translation>%1 bei Zeichen %2 ist keine Anzahl Schiffe</translation>
    </message>
    <message>
        <source>the fleet gives %1 count of ships for the lengths 1 to %2; it needs one for each length</source>
        <translation>die Flotte nennt %1 Schiffsanzahl für die Längen 1 bis %2; sie braucht eine für jede Länge</translation>
    </message>
    <message>
        <source>the fleet gives %1 counts of ships for the lengths 1 to %2; it needs one for each length</source>
        <translation>die Flotte nennt %1 Schiffsanzahlen für die Längen 1 bis %2; sie braucht eine für jede Länge</translation>
    </message>
    <message>
        <source>the ID stops after %1 of the %2 totals: it is cut short</source>
        <translation>die ID endet nach %1 der %2 Summen: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are numbers, or &apos;-&apos; when not told</source>
        <translation>%1 bei Zeichen %2 ist keine Summe: Summen sind Zahlen, oder &apos;-&apos;, wenn sie nicht angegeben sind</translation>
    </message>
    <message>
        <source>%1 at character %2 follows a total, where a comma belongs</source>
        <translation>%1 bei Zeichen %2 folgt auf eine Summe, wo ein Komma hingehört</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a square: squares are W S T B L R C V, and a-z to skip 1-26</source>
        <translation>%1 bei Zeichen %2 ist kein Feld: Felder sind W S T B L R C V, und a-z überspringen 1-26</translation>
    </message>
    <message>
        <source>the squares run past the board&apos;s %1 squares at character %2</source>
        <translation>die Felder gehen bei Zeichen %2 über die %1 Felder des Spielfelds hinaus</translation>
    </message>
    <message>
        <source>a game ID longer than %1 characters: this is no puzzle</source>
        <translation>eine Spiel-ID länger als %1 Zeichen: Das ist kein Rätsel</translation>
    </message>
    <message>
        <source>&apos;x&apos; expected at character %1, between the board&apos;s width and height, like 6x6</source>
        <translation>&apos;x&apos; erwartet bei Zeichen %1, zwischen Breite und Höhe des Spielfelds, etwa 6x6</translation>
    </message>
    <message>
        <source>the ID stops after the board&apos;s size, where &apos;f&apos; and the fleet belong, like 6x6f3,3,2,1</source>
        <translation>die ID endet nach der Größe des Spielfelds, wo &apos;f&apos; und die Flotte hingehören, etwa 6x6f3,3,2,1</translation>
    </message>
    <message>
        <source>%1 at character %2 after the board&apos;s size, where &apos;f&apos; and the fleet belong, like 6x6f3,3,2,1</source>
        <translation>%1 bei Zeichen %2 nach der Größe des Spielfelds, wo &apos;f&apos; und die Flotte hingehören, etwa 6x6f3,3,2,1</translation>
    </message>
    <message>
        <source>&apos;#&apos; at character %1 starts a random seed, from which a puzzle is made: this ID is no puzzle; a puzzle&apos;s ID has &apos;:&apos; and the puzzle after the fleet</source>
        <translation>&apos;#&apos; bei Zeichen %1 beginnt einen Zufallswert, aus dem ein Rätsel entsteht: Diese ID ist kein Rätsel; die ID eines Rätsels hat nach der Flotte &apos;:&apos; und das Rätsel</translation>
    </message>
    <message>
        <source>the ID stops after the fleet, where &apos;:&apos; and the puzzle belong</source>
        <translation>die ID endet nach der Flotte, wo &apos;:&apos; und das Rätsel hingehören</translation>
    </message>
    <message>
        <source>%1 at character %2 after the fleet, where &apos;:&apos; and the puzzle belong</source>
        <translation>%1 bei Zeichen %2 nach der Flotte, wo &apos;:&apos; und das Rätsel hingehören</translation>
    </message>
</context>
<context>
    <name>Course test</name>
    <message>
        <source>a second %1 line</source>
        <translation>eine zweite Zeile %1</translation>
    </message>
    <message>
        <source>%1 is not a total</source>
        <translation>%1 ist keine Summe</translation>
    </message>
    <message>
        <source>%1 holds %2 totals; the puzzles of this format are 10 x 10</source>
        <translation>%1 enthält %2 Summen; die Rätsel dieses Formats sind 10 x 10</translation>
    </message>
    <message>
        <source>the number of hints is missing after ROW and COLUMN: the text is cut short</source>
        <translation>die Anzahl der Vorgaben fehlt nach ROW und COLUMN: Der Text ist abgeschnitten</translation>
    </message>
    <message>
        <source>the number of hints belongs here, after ROW and COLUMN</source>
        <translation>hierher gehört die Anzahl der Vorgaben, nach ROW und COLUMN</translation>
    </message>
    <message>
        <source>the count says %1 hints, but %2 follows</source>
        <translation>laut Anzahl folgen %1 Vorgaben, aber es folgt %2</translation>
    </message>
    <message>
        <source>the count says %1 hints, but %2 follow</source>
        <translation>laut Anzahl folgen %1 Vorgaben, aber es folgen %2</translation>
    </message>
    <message>
        <source>a hint is HINT, its row and column from 0, and T B L R M C or W</source>
        <translation>eine Vorgabe ist HINT, ihre Zeile und Spalte ab 0, und T B L R M C oder W</translation>
    </message>
    <message>
        <source>the hint&apos;s square is off the board: rows and columns count from 0 to 9</source>
        <translation>das Feld der Vorgabe liegt außerhalb des Spielfelds: Zeilen und Spalten zählen von 0 bis 9</translation>
    </message>
    <message>
        <source>%1 is not a hint: hints are T B L R M C W</source>
        <translation>%1 ist keine Vorgabe: Vorgaben sind T B L R M C W</translation>
    </message>
    <message>
        <source>%1 belongs here, after %2</source>
        <translation>hierher gehört %1, nach %2</translation>
    </message>
    <message>
        <source>the count says %1 hints, but the text ends after %2: it is cut short</source>
        <translation>laut Anzahl folgen %1 Vorgaben, aber der Text endet nach %2: Er ist abgeschnitten</translation>
    </message>
    <message>
        <source>a hint more than the count of %1</source>
        <translation>eine Vorgabe mehr als die Anzahl %1</translation>
    </message>
    <message>
        <source>a line where a puzzle&apos;s ROW or COLUMN belongs</source>
        <translation>eine Zeile, wo ROW oder COLUMN eines Rätsels hingehört</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Open puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Rätsel speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Skerrow puzzles (*.skerrow);;All files (*)</source>
        <translation>Skerrow-Rätsel (*.skerrow);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Skerrow puzzles and games (*.skerrow *.skerrow-game);;Skerrow puzzles (*.skerrow);;Skerrow games (*.skerrow-game);;All files (*)</source>
        <translation>Skerrow-Rätsel und -Spiele (*.skerrow *.skerrow-game);;Skerrow-Rätsel (*.skerrow);;Skerrow-Spiele (*.skerrow-game);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>File kinds</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Fleet</name>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation>Großkampfschiff</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Time on this puzzle</source>
        <translation>Zeit für dieses Rätsel</translation>
    </message>
    <message>
        <source>Paused

Press P, or click here, to go on.</source>
        <translation>Pause

Drücken Sie P oder klicken Sie hier, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Board, paused</source>
        <translation>Spielfeld, angehalten</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Name                  Total      Available</source>
        <translation>Name                  Anzahl   Frei</translation>
    </message>
    <message>
        <source>Numbers are Total / Displayed for each row &amp; column</source>
        <translation>Zahlen: Summe / Gesetzt für jede Zeile und Spalte</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Skerrow developers   %1</source>
        <translation>Copyright © 2026 Die Skerrow-Entwickler   %1</translation>
    </message>
    <message>
        <source>Show unavailable squares. </source>
        <translation>Unmögliche Felder zeigen. </translation>
    </message>
    <message>
        <source>Reload selected case</source>
        <translation>Rätsel neu laden</translation>
    </message>
    <message>
        <source>Sample pruzzles</source>
        <translation>Beispielrätsel</translation>
    </message>
    <message>
        <source>Case 1</source>
        <translation>Rätsel 1</translation>
    </message>
    <message>
        <source>Case 2</source>
        <translation>Rätsel 2</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>Display solution (longer for each click)</source>
        <translation>Lösung zeigen (bei jedem Klick länger)</translation>
    </message>
    <message>
        <source>The puzzles are adapted from a published book of logic
puzzles. Of the ten puzzles of this kind in that book, two
(numbers 202 and 229) are included here as samples; choose
one with the buttons below.

The puzzle is based on the game of Battleships. Your task is
to find the vessels hidden in the diagram: one Carrier, two
Battleships, three Cruisers and four Destroyers. Some parts
of boats are already filled in. The numbers beside the rows
and above the columns give the number of cells occupied when
the puzzle is completed, and the number occupied now. They
are black at first, green when a row or column has the right
number of parts and red when it has too many.

Ships may be positioned horizontally or vertically, but no two
ships or parts of ships are in adjacent squares - horizontally,
vertically, or diagonally.

Click an available square to see a list of ships which may be
placed starting in that square. Select one to place it there.
Double click a placed boat to remove it.

The check box below shows or hides the squares that cannot
receive a ship part. They are found with the logic you would
use with pencil and paper: placed pieces have no neighbours,
and no row or column may hold more parts than its number
says.</source>
        <translation>Die Rätsel stammen aus einem veröffentlichten Buch mit Logikrätseln. Von den zehn Rätseln dieser Art darin sind zwei (Nummer 202 und 229) hier als Beispiele enthalten; wählen Sie eines mit den Knöpfen unten.

Das Rätsel beruht auf dem Spiel Schiffe versenken. Ihre Aufgabe ist es, die im Diagramm versteckten Schiffe zu finden: einen Flugzeugträger, zwei Schlachtschiffe, drei Kreuzer und vier Zerstörer. Einige Schiffsteile sind schon eingetragen. Die Zahlen neben den Zeilen und über den Spalten geben an, wie viele Felder im gelösten Rätsel belegt sind und wie viele jetzt. Sie sind zuerst schwarz, grün, wenn eine Zeile oder Spalte die richtige Zahl an Teilen hat, und rot, wenn sie zu viele hat.

Schiffe liegen waagerecht oder senkrecht, aber keine zwei Schiffe oder Schiffsteile liegen auf benachbarten Feldern – weder waagerecht noch senkrecht noch diagonal.

Klicken Sie auf ein freies Feld, um die Schiffe zu sehen, die dort beginnen können. Wählen Sie eines, um es dort zu setzen. Ein Doppelklick auf ein gesetztes Schiff entfernt es.

Das Kästchen unten zeigt oder verbirgt die Felder, die kein Schiffsteil aufnehmen können. Sie werden mit der Logik gefunden, die Sie mit Bleistift und Papier anwenden würden: Gesetzte Teile haben keine Nachbarn, und keine Zeile oder Spalte darf mehr Teile enthalten, als ihre Zahl sagt.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>the fleet %1 does not fit on a %2 x %3 board without ships touching</source>
        <translation>die Flotte %1 passt nicht auf ein Spielfeld von %2 x %3, ohne dass sich Schiffe berühren</translation>
    </message>
    <message>
        <source>the fleet %1 found no room on a %2 x %3 board in %4 tries: it may not fit without ships touching</source>
        <translation>die Flotte %1 fand in %4 Versuchen keinen Platz auf einem Spielfeld von %2 x %3: Sie passt vielleicht nicht, ohne dass sich Schiffe berühren</translation>
    </message>
    <message>
        <source>no %1 after %2 attempts: the grade may be out of reach of this fleet on this board</source>
        <translation>kein Rätsel %1 nach %2 Versuchen: Die Stufe ist mit dieser Flotte auf diesem Spielfeld vielleicht nicht zu erreichen</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Probieren</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns say how many ship parts each line holds. Ships lie across or down and never touch, not even at a corner. A given part must be covered by a ship&apos;s part of that shape; given water stays empty.&lt;/p&gt;&lt;p&gt;Other puzzles have boards of 6 to 15 squares each way and fleets of their own, listed above the board, the five-square Dreadnought among them. A line whose total the puzzle does not tell shows &quot;?&quot; and the parts it holds.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; click a square to choose a ship that starts there and runs right or down; double-click a ship to take it off again; right-click a square to note in pencil that it is water, then a ship part, then nothing again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On the board&lt;/b&gt;, which has the keys from the start (Tab goes on to the other controls): the arrow keys move the cursor square, Home and End go to the ends of its row; Enter or Space opens the ship menu there (Escape closes it); Delete or Backspace takes its ship off; W notes water, S a ship part, 0 nothing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys:&lt;/b&gt; H gives a hint a rung at a time: where to look, then the reasoning, then what it decides; Shift+H writes what the hint shown decides in pencil; P pauses the game and hides the board, and P again goes on; Ctrl+N makes a new puzzle of the grade chosen last, on a board of the size you play; Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again; Ctrl+O opens a puzzle file, Ctrl+S saves the puzzle to one, Ctrl+P prints it or a set of new ones; Ctrl++ and Ctrl+- make the board larger and smaller, Ctrl+0 gives it its actual size; Ctrl+Q quits.&lt;/p&gt;&lt;p&gt;The game is kept as you play, its time too: start Skerrow again and it goes on where you left it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zehn Schiffe verstecken sich auf dem Spielfeld: ein Flugzeugträger aus vier Feldern, zwei Schlachtschiffe aus drei, drei Kreuzer aus zwei und vier Zerstörer aus einem. Die Zahlen neben den Zeilen und über den Spalten sagen, wie viele Schiffsteile jede Linie enthält. Schiffe liegen waagerecht oder senkrecht und berühren sich nie, nicht einmal an einer Ecke. Ein vorgegebenes Teil muss von einem Schiffsteil dieser Form bedeckt werden; vorgegebenes Wasser bleibt leer.&lt;/p&gt;&lt;p&gt;Andere Rätsel haben Spielfelder von 6 bis 15 Feldern in jeder Richtung und eigene Flotten, über dem Spielfeld aufgeführt, darunter das Großkampfschiff aus fünf Feldern. Eine Linie, deren Summe das Rätsel nicht verrät, zeigt „?“ und die Teile, die sie enthält.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Maus:&lt;/b&gt; Klicken Sie auf ein Feld, um ein Schiff zu wählen, das dort beginnt und nach rechts oder unten reicht; ein Doppelklick auf ein Schiff nimmt es wieder weg; ein Rechtsklick auf ein Feld notiert mit Bleistift, dass es Wasser ist, dann ein Schiffsteil, dann wieder nichts.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Auf dem Spielfeld&lt;/b&gt;, das die Tasten von Anfang an bekommt (Tab führt weiter zu den übrigen Bedienelementen): Die Pfeiltasten bewegen das Cursorfeld, Pos1 und Ende gehen an die Enden seiner Zeile; Eingabe oder Leertaste öffnen dort das Schiffsmenü (Esc schließt es); Entf oder Rücktaste nehmen sein Schiff weg; W notiert Wasser, S ein Schiffsteil, 0 nichts.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tasten:&lt;/b&gt; H gibt einen Tipp Stufe für Stufe: wohin Sie schauen sollten, dann die Begründung, dann was er entscheidet; Umschalt+H schreibt mit Bleistift ein, was der gezeigte Tipp entscheidet; P hält das Spiel an und verdeckt das Spielfeld, P noch einmal spielt weiter; Strg+N macht ein neues Rätsel der zuletzt gewählten Stufe auf einem Spielfeld der Größe, die Sie spielen; Strg+Z nimmt den letzten Schritt zurück, Strg+Umschalt+Z oder Strg+Y macht ihn wieder; Strg+O öffnet eine Rätseldatei, Strg+S speichert das Rätsel in eine, Strg+P druckt es oder eine Reihe neuer; Strg++ und Strg+- machen das Spielfeld größer und kleiner, Strg+0 gibt ihm seine Originalgröße; Strg+Q beendet.&lt;/p&gt;&lt;p&gt;Das Spiel wird beim Spielen gespeichert, auch seine Zeit: Starten Sie Skerrow wieder, und es geht dort weiter, wo Sie aufgehört haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>About Skerrow</source>
        <translation>Über Skerrow</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Battleship solitaire on boards of 6 × 6 to 15 × 15.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Skerrow developers.&lt;br&gt;Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Schiffe versenken als Solitär auf Spielfeldern von 6 × 6 bis 15 × 15.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Die Skerrow-Entwickler.&lt;br&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Hint trail</name>
    <message>
        <source>the board shows a ship part at %1, where it decided water</source>
        <translation>das Spielfeld zeigt ein Schiffsteil auf %1, wo er Wasser ergab</translation>
    </message>
    <message>
        <source>a ship part is noted at %1, where it decided water</source>
        <translation>auf %1 ist ein Schiffsteil notiert, wo er Wasser ergab</translation>
    </message>
    <message>
        <source>the board shows %1 as water, where it decided a ship part</source>
        <translation>das Spielfeld zeigt %1 als Wasser, wo er ein Schiffsteil ergab</translation>
    </message>
    <message>
        <source>water is noted at %1, where it decided a ship part</source>
        <translation>auf %1 ist Wasser notiert, wo er ein Schiffsteil ergab</translation>
    </message>
    <message>
        <source>the ship on the board at %1 is not the part it decided there</source>
        <translation>das Schiff auf %1 ist nicht das Teil, das er dort ergab</translation>
    </message>
    <message>
        <source>hint %1</source>
        <translation>Tipp %1</translation>
    </message>
    <message>
        <source>hints %1</source>
        <translation>die Tipps %1</translation>
    </message>
    <message>
        <source>the board goes against what it would conclude</source>
        <translation>das Spielfeld widerspricht dem, was er ergäbe</translation>
    </message>
    <message>
        <source>it reasoned from a ship at %1 that is no longer on the board</source>
        <translation>er ging von einem Schiff auf %1 aus, das nicht mehr auf dem Spielfeld ist</translation>
    </message>
    <message>
        <source>Hint %1 is dropped: %2.</source>
        <translation>Tipp %1 fällt weg: %2.</translation>
    </message>
    <message>
        <source>Hint %1 (%2) is dropped: %3.</source>
        <translation>Tipp %1 (%2) fällt weg: %3.</translation>
    </message>
    <message>
        <source>With it go %1, built on it.</source>
        <translation>Mit ihm fallen %1 weg, die darauf aufbauen.</translation>
    </message>
    <message>
        <source>With them go %1, built on them.</source>
        <translation>Mit ihnen fallen %1 weg, die darauf aufbauen.</translation>
    </message>
</context>
<context>
    <name>Kept collection</name>
    <message>
        <source>the kept collection ends before its last line</source>
        <translation>die gespeicherte Sammlung endet vor ihrer letzten Zeile</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no grade</source>
        <translation>&apos;%1&apos; ist keine Stufe</translation>
    </message>
    <message>
        <source>a puzzle without a name</source>
        <translation>ein Rätsel ohne Namen</translation>
    </message>
    <message>
        <source>this is no kept Skerrow collection</source>
        <translation>das ist keine gespeicherte Skerrow-Sammlung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version</source>
        <translation>&apos;%1&apos; ist keine Version</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no puzzle</source>
        <translation>&apos;%1&apos; ist kein Rätsel</translation>
    </message>
    <message>
        <source>more than the %1 puzzles a collection holds</source>
        <translation>mehr als die %1 Rätsel, die eine Sammlung fasst</translation>
    </message>
    <message>
        <source>a collection without puzzles</source>
        <translation>eine Sammlung ohne Rätsel</translation>
    </message>
    <message>
        <source>a collection holds at most %1 puzzles, and this one %2</source>
        <translation>eine Sammlung fasst höchstens %1 Rätsel, und diese %2</translation>
    </message>
</context>
<context>
    <name>Kept game</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number from %2 to %3</source>
        <translation>&apos;%1&apos; ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time in seconds</source>
        <translation>&apos;%1&apos; ist keine Zeit in Sekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no square</source>
        <translation>&apos;%1&apos; nennt kein Feld</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no move</source>
        <translation>&apos;%1&apos; ist kein Zug</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pencil note</source>
        <translation>&apos;%1&apos; ist keine Bleistiftnotiz</translation>
    </message>
    <message>
        <source>no puzzle %1</source>
        <translation>kein Rätsel %1</translation>
    </message>
    <message>
        <source>a removal is no part of a position</source>
        <translation>ein Entfernen ist kein Teil eines Stands</translation>
    </message>
    <message>
        <source>puzzle %1: %2</source>
        <translation>Rätsel %1: %2</translation>
    </message>
    <message>
        <source>puzzle %1 twice</source>
        <translation>Rätsel %1 zweimal</translation>
    </message>
    <message>
        <source>no puzzle %1 before its %2</source>
        <translation>kein Rätsel %1 vor seiner Zeile %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no ship of a solution</source>
        <translation>&apos;%1&apos; ist kein Schiff einer Lösung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>&apos;%1&apos; erwartet</translation>
    </message>
    <message>
        <source>more on the line than the clock</source>
        <translation>mehr in der Zeile als die Uhr</translation>
    </message>
    <message>
        <source>notes without the notes they take back</source>
        <translation>Notizen ohne die Notizen, die sie zurücknehmen</translation>
    </message>
    <message>
        <source>notes that do not take back one another</source>
        <translation>Notizen, die einander nicht zurücknehmen</translation>
    </message>
    <message>
        <source>the kept game ends before its last line</source>
        <translation>das gespeicherte Spiel endet vor seiner letzten Zeile</translation>
    </message>
    <message>
        <source>a load without the position after it</source>
        <translation>ein Laden ohne den Stand danach</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no step</source>
        <translation>&apos;%1&apos; ist kein Schritt</translation>
    </message>
    <message>
        <source>more on the line than its step</source>
        <translation>mehr in der Zeile als ihr Schritt</translation>
    </message>
    <message>
        <source>something after the last line</source>
        <translation>etwas nach der letzten Zeile</translation>
    </message>
    <message>
        <source>this is no kept Skerrow game</source>
        <translation>das ist kein gespeichertes Skerrow-Spiel</translation>
    </message>
    <message>
        <source>kept by a newer Skerrow (format %1)</source>
        <translation>von einem neueren Skerrow gespeichert (Format %1)</translation>
    </message>
    <message>
        <source>%1 steps done of %2</source>
        <translation>%1 von %2 Schritten getan</translation>
    </message>
    <message>
        <source>the position on the board does not fit its puzzle: %1</source>
        <translation>der Stand auf dem Spielfeld passt nicht zu seinem Rätsel: %1</translation>
    </message>
    <message>
        <source>the solution kept for %1 is wrong: %2</source>
        <translation>die für %1 gespeicherte Lösung ist falsch: %2</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 does not lead where it led before</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 führt nicht dorthin, wohin er vorher führte</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 does not take back what it did</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 nimmt nicht zurück, was er tat</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be made again (%3)</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 lässt sich nicht wiederholen (%3)</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be taken back (%3)</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 lässt sich nicht zurücknehmen (%3)</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be made again</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 lässt sich nicht wiederholen</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be taken back</source>
        <translation>der Verlauf lässt sich nicht nachspielen: Schritt %1 von %2 lässt sich nicht zurücknehmen</translation>
    </message>
    <message>
        <source>&quot;Show me&quot; pressed %1 times, more than the %2 a game counts</source>
        <translation>„Zeig es mir“ %1-mal gedrückt, öfter als die %2, die ein Spiel zählt</translation>
    </message>
</context>
<context>
    <name>Kept progress</name>
    <message>
        <source>the kept progress ends before its last line</source>
        <translation>der gespeicherte Fortschritt endet vor seiner letzten Zeile</translation>
    </message>
    <message>
        <source>the position kept here: %1</source>
        <translation>der hier gespeicherte Stand: %1</translation>
    </message>
    <message>
        <source>the position kept here has a history, which only the kept game has</source>
        <translation>der hier gespeicherte Stand hat einen Verlauf, den nur das gespeicherte Spiel hat</translation>
    </message>
    <message>
        <source>this is no kept Skerrow progress</source>
        <translation>das ist kein gespeicherter Skerrow-Fortschritt</translation>
    </message>
    <message>
        <source>more than the %1 positions kept</source>
        <translation>mehr als die %1 gespeicherten Stände</translation>
    </message>
    <message>
        <source>two positions kept for %1</source>
        <translation>zwei Stände für %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Show &amp;timer</source>
        <translation>&amp;Uhr anzeigen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Prü&amp;fen</translation>
    </message>
    <message>
        <source>New Easy puzzle</source>
        <translation>Neues leichtes Rätsel</translation>
    </message>
    <message>
        <source>New Medium puzzle</source>
        <translation>Neues mittelschweres Rätsel</translation>
    </message>
    <message>
        <source>New Hard puzzle</source>
        <translation>Neues schweres Rätsel</translation>
    </message>
    <message>
        <source>New Expert puzzle</source>
        <translation>Neues Expertenrätsel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show line status with &amp;marks</source>
        <translation>Status der Zeilen und Spalten mit &amp;Zeichen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Skerrow</source>
        <translation>Ü&amp;ber Skerrow</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New puzzle…</source>
        <translation>&amp;Neues Rätsel…</translation>
    </message>
    <message>
        <source>&amp;Daily puzzle</source>
        <translation>&amp;Tägliches Rätsel</translation>
    </message>
    <message>
        <source>&amp;Restart puzzle</source>
        <translation>Rätsel neu be&amp;ginnen</translation>
    </message>
    <message>
        <source>&amp;Open puzzle…</source>
        <translation>Rätsel &amp;öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save puzzle as…</source>
        <translation>Rätsel speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation>Rätselcode &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste puzzle code</source>
        <translation>Rätselcode &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Dem Desktop &amp;folgen</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>Pr&amp;int…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source>&amp;Apply hint</source>
        <translation>Tipp überne&amp;hmen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <translation>Laufzeitfehler: %1</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Keep up the good work and you will soon make Admiral!</source>
        <translation>Weiter so, und Sie werden bald Admiral!</translation>
    </message>
    <message>
        <source>Can&apos;t place %1 #%2 at(%3,%4} in dir, %5<byte value="xd"/>Check program</source>
        <translation>%1 Nr. %2 lässt sich nicht auf (%3,%4) in Richtung %5 setzen<byte value="xd"/>Programm prüfen</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>New puzzle dialog</name>
    <message>
        <source>New puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>across,</source>
        <translation>breit,</translation>
    </message>
    <message>
        <source>down</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>&amp;Usual for the size</source>
        <translation>Ü&amp;blich für die Größe</translation>
    </message>
    <message>
        <source>My &amp;own:</source>
        <translation>&amp;Eigene:</translation>
    </message>
    <message>
        <source>Ships of 1 square</source>
        <translation>Schiffe aus 1 Feld</translation>
    </message>
    <message>
        <source>Ships of %1 squares</source>
        <translation>Schiffe aus %1 Feldern</translation>
    </message>
    <message>
        <source>Ships of 1, 2, 3, 4 and 5 squares:</source>
        <translation>Schiffe aus 1, 2, 3, 4 und 5 Feldern:</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Spielfeld:</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Flotte:</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>S&amp;tufe:</translation>
    </message>
    <message>
        <source>No puzzle: %1.</source>
        <translation>Kein Rätsel: %1.</translation>
    </message>
</context>
<context>
    <name>Print dialog</name>
    <message>
        <source>This &amp;puzzle: %1</source>
        <translation>Dieses &amp;Rätsel: %1</translation>
    </message>
    <message>
        <source>&amp;New puzzles:</source>
        <translation>&amp;Neue Rätsel:</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Lösungen auf den letzten Seiten</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Puzzles on a p&amp;age:</source>
        <translation>Rätsel pro &amp;Seite:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pier:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>&amp;Vorschau…</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Skerrow puzzles</source>
        <translation>Skerrow-Rätsel</translation>
    </message>
</context>
<context>
    <name>Printed pages</name>
    <message>
        <source>Skerrow puzzles</source>
        <translation>Skerrow-Rätsel</translation>
    </message>
    <message>
        <source>Solutions not settled</source>
        <translation>Lösungen nicht geklärt</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>More than one solution</source>
        <translation>Mehr als eine Lösung</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>%1: more than one solution; &quot;Show me&quot; shows one of them</source>
        <translation>%1: mehr als eine Lösung; „Zeig es mir“ zeigt eine davon</translation>
    </message>
    <message>
        <source>%1: harder than Expert, it needs trial and error</source>
        <translation>%1: schwerer als Experte, es braucht Ausprobieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no puzzle</source>
        <translation>es gibt kein Rätsel</translation>
    </message>
    <message>
        <source>the puzzle is undecided: the solver gave up before it could tell how many solutions it has</source>
        <translation>das Rätsel ist offen: Der Löser gab auf, bevor er sagen konnte, wie viele Lösungen es hat</translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation>das Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>there is no puzzle to load</source>
        <translation>es gibt kein Rätsel zum Laden</translation>
    </message>
    <message>
        <source>%1 square</source>
        <translation>%1 Feld</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 Schiff</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 Schiffe</translation>
    </message>
    <message>
        <source>the board is %1 squares wide; boards are %2 to %3 squares wide</source>
        <translation>das Spielfeld ist %1 Felder breit; Spielfelder sind %2 bis %3 Felder breit</translation>
    </message>
    <message>
        <source>the board is %1 squares high; boards are %2 to %3 squares high</source>
        <translation>das Spielfeld ist %1 Felder hoch; Spielfelder sind %2 bis %3 Felder hoch</translation>
    </message>
    <message>
        <source>the fleet has no ships</source>
        <translation>die Flotte hat keine Schiffe</translation>
    </message>
    <message>
        <source>a ship of %1 squares; ships are 1 to %2 squares long</source>
        <translation>ein Schiff aus %1 Feldern; Schiffe sind 1 bis %2 Felder lang</translation>
    </message>
    <message>
        <source>a fleet of %1 and %2 cannot fit on a %3 x %4 board without ships touching</source>
        <translation>eine Flotte, die %1 und %2 zählt, passt nicht auf ein Spielfeld von %3 x %4, ohne dass sich Schiffe berühren</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 Summe</translation>
    </message>
    <message>
        <source>%1 totals</source>
        <translation>%1 Summen</translation>
    </message>
    <message>
        <source>%1 for the %2 columns</source>
        <translation>%1 für die %2 Spalten</translation>
    </message>
    <message>
        <source>%1 for the %2 rows</source>
        <translation>%1 für die %2 Zeilen</translation>
    </message>
    <message>
        <source>column %1 has a total of %2, but %3</source>
        <translation>Spalte %1 hat die Summe %2, aber nur %3</translation>
    </message>
    <message>
        <source>row %1 has a total of %2, but %3</source>
        <translation>Zeile %1 hat die Summe %2, aber nur %3</translation>
    </message>
    <message>
        <source>the column totals add up to %1, but the fleet has %2</source>
        <translation>die Spaltensummen ergeben zusammen %1, aber die Flotte hat %2</translation>
    </message>
    <message>
        <source>the row totals add up to %1, but the fleet has %2</source>
        <translation>die Zeilensummen ergeben zusammen %1, aber die Flotte hat %2</translation>
    </message>
    <message>
        <source>the given at %1 is off the %2 x %3 board</source>
        <translation>die Vorgabe auf %1 liegt außerhalb des Spielfelds von %2 x %3</translation>
    </message>
    <message>
        <source>the given at %1 shows nothing</source>
        <translation>die Vorgabe auf %1 zeigt nichts</translation>
    </message>
    <message>
        <source>two givens on the square %1</source>
        <translation>zwei Vorgaben auf dem Feld %1</translation>
    </message>
    <message>
        <source>the solution has %1 for a fleet of %2</source>
        <translation>die Lösung hat %1 für eine Flotte von %2</translation>
    </message>
    <message>
        <source>the solution&apos;s ship %1 (%2) has no direction that fits its length</source>
        <translation>Schiff %1 der Lösung (%2) hat keine Richtung, die zu seiner Länge passt</translation>
    </message>
    <message>
        <source>the solution&apos;s ship %1 (%2) from %3 leaves the board</source>
        <translation>Schiff %1 der Lösung (%2) ab %3 verlässt das Spielfeld</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>ships %1 and %2 overlap at %3</source>
        <translation>die Schiffe %1 und %2 überlappen sich auf %3</translation>
    </message>
    <message>
        <source>row %1 holds %2 parts, not %3</source>
        <translation>Zeile %1 enthält %2 Teile, nicht %3</translation>
    </message>
    <message>
        <source>column %1 holds %2 parts, not %3</source>
        <translation>Spalte %1 enthält %2 Teile, nicht %3</translation>
    </message>
    <message>
        <source>ships %1 and %2 touch</source>
        <translation>die Schiffe %1 und %2 berühren sich</translation>
    </message>
    <message>
        <source>the water given at %1 is under a ship</source>
        <translation>das vorgegebene Wasser auf %1 liegt unter einem Schiff</translation>
    </message>
    <message>
        <source>the given at %1 is not covered by a part of its kind</source>
        <translation>die Vorgabe auf %1 ist nicht von einem Teil ihrer Art bedeckt</translation>
    </message>
</context>
<context>
    <name>Puzzle code</name>
    <message>
        <source>a generated puzzle with a fleet of its own is passed on by its code, not by its name</source>
        <translation>ein erzeugtes Rätsel mit eigener Flotte wird mit seinem Code weitergegeben, nicht mit seinem Namen</translation>
    </message>
    <message>
        <source>neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a generated puzzle&apos;s name (like Hard #48213), nor a puzz.link URL or a Boats game ID</source>
        <translation>weder ein Rätselcode (etwa 10x10:2423201141/5112030512/tTzkM) noch der Name eines erzeugten Rätsels (etwa Hard #48213), noch eine puzz.link-URL oder eine Boats-Spiel-ID</translation>
    </message>
    <message>
        <source>the board&apos;s width is missing at character %1; a code starts with the size, like 10x10</source>
        <translation>die Breite des Spielfelds fehlt bei Zeichen %1; ein Code beginnt mit der Größe, etwa 10x10</translation>
    </message>
    <message>
        <source>the board&apos;s height is missing at character %1; a code starts with the size, like 10x10</source>
        <translation>die Höhe des Spielfelds fehlt bei Zeichen %1; ein Code beginnt mit der Größe, etwa 10x10</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a ship length of 1 to %3</source>
        <translation>%1 bei Zeichen %2 ist keine Schiffslänge von 1 bis %3</translation>
    </message>
    <message>
        <source>the fleet names no ships at character %1</source>
        <translation>die Flotte nennt bei Zeichen %1 keine Schiffe</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are 0-9, a-f for 10-15, or &apos;-&apos;</source>
        <translation>%1 bei Zeichen %2 ist keine Summe: Summen sind 0-9, a-f für 10-15, oder &apos;-&apos;</translation>
    </message>
    <message>
        <source>%1 column totals for a board %2 squares wide</source>
        <translation>%1 Spaltensummen für ein Spielfeld von %2 Feldern Breite</translation>
    </message>
    <message>
        <source>%1 row totals for a board %2 squares high</source>
        <translation>%1 Zeilensummen für ein Spielfeld von %2 Feldern Höhe</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares</source>
        <translation>%1 bei Zeichen %2 ist keine Vorgabe: Vorgaben sind W O L R T B M S, und a-z für 1-26 offene Felder</translation>
    </message>
    <message>
        <source>the givens run past the board&apos;s %1 squares at character %2</source>
        <translation>die Vorgaben gehen bei Zeichen %2 über die %1 Felder des Spielfelds hinaus</translation>
    </message>
    <message>
        <source>the code is empty</source>
        <translation>der Code ist leer</translation>
    </message>
    <message>
        <source>&apos;x&apos; expected at character %1, between the board&apos;s width and height, like 10x10</source>
        <translation>&apos;x&apos; erwartet bei Zeichen %1, zwischen Breite und Höhe des Spielfelds, etwa 10x10</translation>
    </message>
    <message>
        <source>&apos;:&apos; expected at character %1, after the board&apos;s size</source>
        <translation>&apos;:&apos; erwartet bei Zeichen %1, nach der Größe des Spielfelds</translation>
    </message>
    <message>
        <source>the row totals are missing at character %1</source>
        <translation>die Zeilensummen fehlen bei Zeichen %1</translation>
    </message>
</context>
<context>
    <name>Puzzle formats</name>
    <message>
        <source>a board %1 squares wide; boards are %2 to %3 squares wide</source>
        <translation>ein Spielfeld von %1 Feldern Breite; Spielfelder sind %2 bis %3 Felder breit</translation>
    </message>
    <message>
        <source>a board %1 squares high; boards are %2 to %3 squares high</source>
        <translation>ein Spielfeld von %1 Feldern Höhe; Spielfelder sind %2 bis %3 Felder hoch</translation>
    </message>
    <message>
        <source>neither a puzzle code, a puzz.link URL nor a Boats game ID: in a list of one-line puzzles each line holds one</source>
        <translation>weder ein Rätselcode noch eine puzz.link-URL noch eine Boats-Spiel-ID: In einer Liste einzeiliger Rätsel enthält jede Zeile eines</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Puzzle name</name>
    <message>
        <source>the years run from 0001 to 9999</source>
        <translation>die Jahre reichen von 0001 bis 9999</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>es gibt keinen Monat %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <translation>der %1 %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>daily puzzles are Easy, Medium, Hard or Expert, not &apos;%1&apos;</source>
        <translation>Tagesrätsel sind Easy, Medium, Hard oder Expert, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a daily puzzle&apos;s name ends in its date, like Daily Medium 2026-12-24</source>
        <translation>der Name eines Tagesrätsels endet mit seinem Datum, etwa Daily Medium 2026-12-24</translation>
    </message>
    <message>
        <source>a generated puzzle&apos;s board is %1 to %2 squares wide and high, not %3</source>
        <translation>das Spielfeld eines erzeugten Rätsels ist %1 bis %2 Felder breit und hoch, nicht %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date written YYYY-MM-DD, like 2026-12-24</source>
        <translation>&apos;%1&apos; ist kein Datum der Form JJJJ-MM-TT, etwa 2026-12-24</translation>
    </message>
    <message>
        <source>%1 is not a day: %2</source>
        <translation>%1 ist kein Tag: %2</translation>
    </message>
</context>
<context>
    <name>Puzzle source</name>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>game ID</source>
        <translation>Spiel-ID</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>a line that starts with a letter must be a header, &apos;key: value&apos;</source>
        <translation>eine Zeile, die mit einem Buchstaben beginnt, muss eine Kopfzeile sein, &apos;key: value&apos;</translation>
    </message>
    <message>
        <source>a second name line</source>
        <translation>eine zweite Namenszeile</translation>
    </message>
    <message>
        <source>a second fleet line</source>
        <translation>eine zweite Flottenzeile</translation>
    </message>
    <message>
        <source>the fleet&apos;s %1 is not a ship length of 1 to %2 squares</source>
        <translation>%1 in der Flotte ist keine Schiffslänge von 1 bis %2 Feldern</translation>
    </message>
    <message>
        <source>word of %1 characters</source>
        <translation>ein Wort aus %1 Zeichen</translation>
    </message>
    <message>
        <source>the fleet line names no ships</source>
        <translation>die Flottenzeile nennt keine Schiffe</translation>
    </message>
    <message>
        <source>of %1 characters</source>
        <translation>aus %1 Zeichen</translation>
    </message>
    <message>
        <source>the column total %1 is not a total: a total is a number of squares, or &apos;-&apos; when not told, and totals are separated by spaces</source>
        <translation>die Spaltensumme %1 ist keine Summe: Eine Summe ist eine Anzahl Felder, oder &apos;-&apos;, wenn sie nicht angegeben ist, und Summen werden durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>row %1&apos;s total %2 is not a total: a total is a number of squares, or &apos;-&apos; when not told, and totals are separated by spaces</source>
        <translation>die Summe %2 von Zeile %1 ist keine Summe: Eine Summe ist eine Anzahl Felder, oder &apos;-&apos;, wenn sie nicht angegeben ist, und Summen werden durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>%1 column totals; a board is %2 to %3 squares wide</source>
        <translation>%1 Spaltensummen; ein Spielfeld ist %2 bis %3 Felder breit</translation>
    </message>
    <message>
        <source>a %1th row; a board is %2 to %3 squares high</source>
        <translation>eine %1. Zeile; ein Spielfeld ist %2 bis %3 Felder hoch</translation>
    </message>
    <message>
        <source>row %1 starts with %2, not with its total</source>
        <translation>Zeile %1 beginnt mit %2, nicht mit ihrer Summe</translation>
    </message>
    <message>
        <source>row %1: %2 is not a square; squares are . ~ o &lt; &gt; ^ v + *</source>
        <translation>Zeile %1: %2 ist kein Feld; Felder sind . ~ o &lt; &gt; ^ v + *</translation>
    </message>
    <message>
        <source>row %1 has %2 square for the %3 columns</source>
        <translation>Zeile %1 hat %2 Feld für die %3 Spalten</translation>
    </message>
    <message>
        <source>row %1 has %2 squares for the %3 columns</source>
        <translation>Zeile %1 hat %2 Felder für die %3 Spalten</translation>
    </message>
    <message>
        <source>a header line among the rows; a blank line must separate two puzzles</source>
        <translation>eine Kopfzeile zwischen den Zeilen; eine Leerzeile muss zwei Rätsel trennen</translation>
    </message>
    <message>
        <source>header lines without a puzzle: the column totals and the rows are missing</source>
        <translation>Kopfzeilen ohne Rätsel: Die Spaltensummen und die Zeilen fehlen</translation>
    </message>
    <message>
        <source>no rows under the column totals</source>
        <translation>keine Zeilen unter den Spaltensummen</translation>
    </message>
    <message>
        <source>no puzzle: the text is empty</source>
        <translation>kein Rätsel: Der Text ist leer</translation>
    </message>
    <message>
        <source>no puzzle, only comments</source>
        <translation>kein Rätsel, nur Kommentare</translation>
    </message>
    <message>
        <source>%1 in column %2: this is binary data, not puzzle text</source>
        <translation>%1 in Spalte %2: Das sind Binärdaten, kein Rätseltext</translation>
    </message>
    <message>
        <source>a line longer than %1 characters: this is not puzzle text</source>
        <translation>eine Zeile länger als %1 Zeichen: Das ist kein Rätseltext</translation>
    </message>
    <message>
        <source>more than %1 MB, far larger than any file of puzzles</source>
        <translation>mehr als %1 MB, weit größer als jede Rätseldatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>is %1, not a file of puzzles</source>
        <translation>ist %1, keine Rätseldatei</translation>
    </message>
    <message>
        <source>%1 bytes, far larger than any file of puzzles (%2 MB at most)</source>
        <translation>%1 Bytes, weit größer als jede Rätseldatei (höchstens %2 MB)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>Reasoning</name>
    <message>
        <source>%1 is ship</source>
        <translation>%1 ist Schiff</translation>
    </message>
    <message>
        <source>%1 is water</source>
        <translation>%1 ist Wasser</translation>
    </message>
    <message>
        <source>%1 are ship</source>
        <translation>%1 sind Schiff</translation>
    </message>
    <message>
        <source>%1 are water</source>
        <translation>%1 sind Wasser</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>die Zeile</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>die Spalte</translation>
    </message>
    <message>
        <source>without any one of them</source>
        <translation>ohne eines dieser Felder</translation>
    </message>
    <message>
        <source>without it</source>
        <translation>ohne dieses Feld</translation>
    </message>
    <message>
        <source>with a part on any of them</source>
        <translation>mit einem Schiffsteil auf einem dieser Felder</translation>
    </message>
    <message>
        <source>with a part there</source>
        <translation>mit einem Schiffsteil dort</translation>
    </message>
    <message>
        <source>%1 %2 could take none</source>
        <translation>%1 könnte %2 keines aufnehmen</translation>
    </message>
    <message>
        <source>%1 %2 could take only %3</source>
        <translation>%1 könnte %2 nur %3 aufnehmen</translation>
    </message>
    <message>
        <source>%1 %2 would take at least %3, more than %4</source>
        <translation>%1 nähme %2 mindestens %3 auf, mehr als %4</translation>
    </message>
    <message>
        <source>a part on any of them fits no ship %1 allows</source>
        <translation>ein Schiffsteil auf einem dieser Felder passt in kein Schiff, das %1 zulässt</translation>
    </message>
    <message>
        <source>a part there fits no ship %1 allows</source>
        <translation>ein Schiffsteil dort passt in kein Schiff, das %1 zulässt</translation>
    </message>
    <message>
        <source>no way %1 takes just %2</source>
        <translation>keine Verteilung %1 ergibt genau %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a total of 0, so all its squares are water.</source>
        <translation>%1 hat die Summe 0, also sind alle ihre Felder Wasser.</translation>
    </message>
    <message>
        <source>%1 already holds its %2, so its other squares are water.</source>
        <translation>%1 enthält schon %2, also sind ihre übrigen Felder Wasser.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship part and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 braucht noch %2 Schiffsteil und hat nur noch %2 offenes Feld, also ist es Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship part and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 braucht %2 Schiffsteil und hat nur %2 offenes Feld, also ist es Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 braucht noch %2 Schiffsteile und hat nur noch %2 offene Felder, also sind sie alle Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 braucht %2 Schiffsteile und hat nur %2 offene Felder, also sind sie alle Schiff.</translation>
    </message>
    <message>
        <source>Ships never touch, not even at a corner, so the squares diagonal to the ship part at %1 are water.</source>
        <translation>Schiffe berühren sich nie, nicht einmal an einer Ecke, also sind die Felder diagonal zum Schiffsteil auf %1 Wasser.</translation>
    </message>
    <message>
        <source>%1 is the west end of a ship, so its ship continues east into %2 and its other sides are water.</source>
        <translation>%1 ist das westliche Ende eines Schiffs, also geht sein Schiff nach Osten in %2 weiter, und seine übrigen Seiten sind Wasser.</translation>
    </message>
    <message>
        <source>%1 is the east end of a ship, so its ship continues west into %2 and its other sides are water.</source>
        <translation>%1 ist das östliche Ende eines Schiffs, also geht sein Schiff nach Westen in %2 weiter, und seine übrigen Seiten sind Wasser.</translation>
    </message>
    <message>
        <source>%1 is the north end of a ship, so its ship continues south into %2 and its other sides are water.</source>
        <translation>%1 ist das nördliche Ende eines Schiffs, also geht sein Schiff nach Süden in %2 weiter, und seine übrigen Seiten sind Wasser.</translation>
    </message>
    <message>
        <source>%1 is the south end of a ship, so its ship continues north into %2 and its other sides are water.</source>
        <translation>%1 ist das südliche Ende eines Schiffs, also geht sein Schiff nach Norden in %2 weiter, und seine übrigen Seiten sind Wasser.</translation>
    </message>
    <message>
        <source>%1 is a one-square ship, so the squares around it, beside and diagonal, are water.</source>
        <translation>%1 ist ein Schiff aus einem Feld, also sind die Felder ringsum, daneben und diagonal, Wasser.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 und %3 weitere</translation>
    </message>
    <message>
        <source>%1 would be water</source>
        <translation>Wasser auf %1</translation>
    </message>
    <message>
        <source>%1 would be ship</source>
        <translation>Schiff auf %1</translation>
    </message>
    <message>
        <source>%1 would be water and %2 ship</source>
        <translation>Wasser auf %1 und Schiff auf %2</translation>
    </message>
    <message>
        <source>then, %1 steps on</source>
        <translation>%1 Schritte später</translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %3. So %1 is water.</source>
        <translation>Angenommen, %1 wäre ein Schiffsteil – dann gilt: %3. Also ist %1 Wasser.</translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %2, and %3. So %1 is water.</source>
        <translation>Angenommen, %1 wäre ein Schiffsteil: Dann folgt %2, und %3. Also ist %1 Wasser.</translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %3. So %1 is ship.</source>
        <translation>Angenommen, %1 wäre Wasser – dann gilt: %3. Also ist %1 Schiff.</translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %2, and %3. So %1 is ship.</source>
        <translation>Angenommen, %1 wäre Wasser: Dann folgt %2, und %3. Also ist %1 Schiff.</translation>
    </message>
    <message>
        <source>give %1 more than its %2</source>
        <translation>%1 mehr als %2 geben</translation>
    </message>
    <message>
        <source>leave %1 short of its %2</source>
        <translation>%1 weniger als %2 lassen</translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so it is water.</source>
        <translation>Kein übriges Schiff passt über %1, also ist es Wasser.</translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so they are water.</source>
        <translation>Kein übriges Schiff passt über %1, also sind sie Wasser.</translation>
    </message>
    <message>
        <source>%1 (the water around the ship would take squares it needs)</source>
        <translation>%1 (das Wasser um das Schiff nähme ihr Felder, die sie braucht)</translation>
    </message>
    <message>
        <source>A ship over %1 would %2, so it is water.</source>
        <translation>Ein Schiff über %1 würde %2, also ist es Wasser.</translation>
    </message>
    <message>
        <source>A ship over any of %1 would %2, so they are water.</source>
        <translation>Ein Schiff über einem der Felder %1 würde %2, also sind sie Wasser.</translation>
    </message>
    <message>
        <source>The only place left for the %1 is %2, so it lies there.</source>
        <translation>Der einzige übrige Platz für das %1 ist %2, also liegt es dort.</translation>
    </message>
    <message>
        <source>The %1 ships of %2 squares left have just as many places, %3, so they lie there.</source>
        <translation>Die %1 übrigen Schiffe aus %2 Feldern haben genau so viele Plätze, %3, also liegen sie dort.</translation>
    </message>
    <message>
        <source>the part at %1</source>
        <translation>das Schiffsteil auf %1</translation>
    </message>
    <message>
        <source>the parts at %1</source>
        <translation>die Schiffsteile auf %1</translation>
    </message>
    <message>
        <source>Only one ship fits through %1, so it must %2.</source>
        <translation>Nur ein Schiff passt durch %1, also muss es %2.</translation>
    </message>
    <message>
        <source>There are %1 ways to complete the ship through %2, and all of them %3.</source>
        <translation>Es gibt %1 Möglichkeiten, das Schiff durch %2 zu vervollständigen, und alle %3.</translation>
    </message>
    <message>
        <source>The %1 left can go in %2 places, and all of them %3.</source>
        <translation>Das übrige %1 kann an %2 Stellen liegen, und alle %3.</translation>
    </message>
    <message>
        <source>Each %1 left can go in %2 places, and all of them %3.</source>
        <translation>Jedes übrige %1 kann an %2 Stellen liegen, und alle %3.</translation>
    </message>
    <message>
        <source>west</source>
        <translation>nach Westen</translation>
    </message>
    <message>
        <source>east</source>
        <translation>nach Osten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nach Norden</translation>
    </message>
    <message>
        <source>south</source>
        <translation>nach Süden</translation>
    </message>
    <message>
        <source>no %1 is</source>
        <translation>kein %1 ist</translation>
    </message>
    <message>
        <source>no ship of %1 to %2 squares is</source>
        <translation>kein Schiff aus %1 bis %2 Feldern ist</translation>
    </message>
    <message>
        <source>a ship part to its west</source>
        <translation>im Westen ein Schiffsteil</translation>
    </message>
    <message>
        <source>a ship part to its east</source>
        <translation>im Osten ein Schiffsteil</translation>
    </message>
    <message>
        <source>a ship part to its north</source>
        <translation>im Norden ein Schiffsteil</translation>
    </message>
    <message>
        <source>a ship part to its south</source>
        <translation>im Süden ein Schiffsteil</translation>
    </message>
    <message>
        <source>water to its west</source>
        <translation>im Westen Wasser</translation>
    </message>
    <message>
        <source>water to its east</source>
        <translation>im Osten Wasser</translation>
    </message>
    <message>
        <source>water to its north</source>
        <translation>im Norden Wasser</translation>
    </message>
    <message>
        <source>water to its south</source>
        <translation>im Süden Wasser</translation>
    </message>
    <message>
        <source>the edge to its west</source>
        <translation>im Westen den Rand</translation>
    </message>
    <message>
        <source>the edge to its east</source>
        <translation>im Osten den Rand</translation>
    </message>
    <message>
        <source>the edge to its north</source>
        <translation>im Norden den Rand</translation>
    </message>
    <message>
        <source>the edge to its south</source>
        <translation>im Süden den Rand</translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs east-west through it.</source>
        <translation>Das Mittelteil auf %1 hat %2, also verläuft sein Schiff in Ost-West-Richtung hindurch.</translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs north-south through it.</source>
        <translation>Das Mittelteil auf %1 hat %2, also verläuft sein Schiff in Nord-Süd-Richtung hindurch.</translation>
    </message>
    <message>
        <source>Every ship of the fleet is found, so the undecided squares are water.</source>
        <translation>Jedes Schiff der Flotte ist gefunden, also sind die offenen Felder Wasser.</translation>
    </message>
    <message>
        <source>join the ships at %1 and %2 into one of %3 squares</source>
        <translation>die Schiffe auf %1 und %2 zu einem aus %3 Feldern verbinden</translation>
    </message>
    <message>
        <source>make the ship at %1 %2 squares long</source>
        <translation>das Schiff auf %1 %2 Felder lang machen</translation>
    </message>
    <message>
        <source>A ship part at %1 would %2, longer than any ship left (%3), so it is water.</source>
        <translation>Ein Schiffsteil auf %1 würde %2, länger als jedes übrige Schiff (%3), also ist es Wasser.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its row has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation>Das Schiff auf %1 kann nicht wachsen: Seine Zeile hat dort Platz für %2 Teile, und %3 übrig, also endet es hier.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its column has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation>Das Schiff auf %1 kann nicht wachsen: Seine Spalte hat dort Platz für %2 Teile, und %3 übrig, also endet es hier.</translation>
    </message>
    <message>
        <source>The ship part at %1 has room for %2 parts across and %3 down, and %4 left, so it is a one-square ship and the squares beside it are water.</source>
        <translation>Das Schiffsteil auf %1 hat Platz für %2 Teile waagerecht und %3 senkrecht, und %4 übrig, also ist es ein Schiff aus einem Feld, und die Felder daneben sind Wasser.</translation>
    </message>
    <message>
        <source>the parts shown on it say so</source>
        <translation>die auf ihm vorgegebenen Teile sagen es</translation>
    </message>
    <message>
        <source>the fleet has no %1</source>
        <translation>die Flotte hat kein %1</translation>
    </message>
    <message>
        <source>every %1 is found</source>
        <translation>jedes %1 ist gefunden</translation>
    </message>
    <message>
        <source>The ship part at %1 cannot be a one-square ship (%2), and it can grow only %3, so %4 is ship.</source>
        <translation>Das Schiffsteil auf %1 kann kein Schiff aus einem Feld sein (%2), und es kann nur %3 wachsen, also ist %4 Schiff.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot end as it is (%2), and it can grow only %3, so %4 is ship.</source>
        <translation>Das Schiff auf %1 kann so nicht enden (%2), und es kann nur %3 wachsen, also ist %4 Schiff.</translation>
    </message>
    <message>
        <source>Every one-square ship is found, so a square with water or the edge on all four sides is water.</source>
        <translation>Jedes Schiff aus einem Feld ist gefunden, also ist ein Feld mit Wasser oder Rand an allen vier Seiten Wasser.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 ship part</source>
        <translation>%1 Schiffsteil</translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation>%1 Schiffsteile</translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation>Schiff aus einem Feld</translation>
    </message>
    <message>
        <source>ship of %1 squares</source>
        <translation>Schiff aus %1 Feldern</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>nothing would be wrong</source>
        <translation>nichts wäre falsch</translation>
    </message>
    <message>
        <source>%1 would have to be both ship and water</source>
        <translation>%1 müsste zugleich Schiff und Wasser sein</translation>
    </message>
    <message>
        <source>%1 would hold more than its %2</source>
        <translation>%1 enthielte mehr als %2</translation>
    </message>
    <message>
        <source>%1 could no longer reach its %2</source>
        <translation>%1 könnte %2 nicht mehr erreichen</translation>
    </message>
    <message>
        <source>the ship parts at %1 and %2 would touch</source>
        <translation>die Schiffsteile auf %1 und %2 würden sich berühren</translation>
    </message>
    <message>
        <source>the part shown at %1 could not be completed</source>
        <translation>das vorgegebene Teil auf %1 ließe sich nicht vervollständigen</translation>
    </message>
    <message>
        <source>there would be more than the fleet&apos;s %1</source>
        <translation>die Flotte hätte zu viele Schiffsteile (mehr als %1)</translation>
    </message>
    <message>
        <source>the ship from %1 would be %2 squares long, longer than any ship</source>
        <translation>das Schiff ab %1 wäre %2 Felder lang, länger als jedes Schiff</translation>
    </message>
    <message>
        <source>there would be one %1 more than the fleet has</source>
        <translation>es gäbe ein %1 mehr, als die Flotte hat</translation>
    </message>
    <message>
        <source>no ship left could hold the part at %1</source>
        <translation>kein übriges Schiff könnte das Teil auf %1 aufnehmen</translation>
    </message>
    <message>
        <source>the ships of %1 squares left would not all fit</source>
        <translation>die übrigen Schiffe aus %1 Feldern hätten nicht alle Platz</translation>
    </message>
    <message>
        <source>%1 could not take its parts in any way</source>
        <translation>%1 könnte ihre Teile auf keine Weise aufnehmen</translation>
    </message>
    <message>
        <source>a %1 would be missing</source>
        <translation>ein %1 würde fehlen</translation>
    </message>
    <message>
        <source>the position would break a rule</source>
        <translation>die Stellung verstieße gegen eine Regel</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2, %4.</source>
        <translation>%1 muss %2 aufnehmen; bei jeder Möglichkeit dafür gilt: %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 left, %4.</source>
        <translation>%1 muss noch %2 aufnehmen; bei jeder Möglichkeit dafür gilt: %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 (besides %3), %4.</source>
        <translation>%1 muss %2 aufnehmen (außer %3); bei jeder Möglichkeit dafür gilt: %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 left (besides %3), %4.</source>
        <translation>%1 muss noch %2 aufnehmen (außer %3); bei jeder Möglichkeit dafür gilt: %4.</translation>
    </message>
    <message>
        <source>%1 already has its %2, counting %3, so its other squares are water.</source>
        <translation>%1 hat schon %2, %3 mitgezählt, also sind ihre übrigen Felder Wasser.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 braucht außer %3 %2 Schiffsteile und hat nur %2 offene Felder, also sind sie alle Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 braucht außer %3 noch %2 Schiffsteile und hat nur noch %2 offene Felder, also sind sie alle Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship part, besides %3, and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 braucht außer %3 %2 Schiffsteil und hat nur %2 offenes Feld, also ist es Schiff.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship part, besides %3, and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 braucht außer %3 noch %2 Schiffsteil und hat nur noch %2 offenes Feld, also ist es Schiff.</translation>
    </message>
    <message>
        <source>%1, found before but not placed yet</source>
        <translation>%1, schon gefunden, aber noch nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>Reasoning: all of them</name>
    <message>
        <source>cover %1</source>
        <translation>bedecken %1</translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation>lassen %1 als Wasser neben dem Schiff</translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation>bedecken %1 und lassen %2 als Wasser neben dem Schiff</translation>
    </message>
</context>
<context>
    <name>Reasoning: it must</name>
    <message>
        <source>cover %1</source>
        <translation>%1 bedecken</translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation>%1 als Wasser neben dem Schiff lassen</translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation>%1 bedecken und %2 als Wasser neben dem Schiff lassen</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>no folder is given for them</source>
        <translation>es ist kein Ordner für sie angegeben</translation>
    </message>
    <message>
        <source>Solves cannot be recorded: %1.</source>
        <translation>Lösungen können nicht aufgezeichnet werden: %1.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the records were written by a newer Skerrow</source>
        <translation>die Aufzeichnungen stammen von einem neueren Skerrow</translation>
    </message>
    <message>
        <source>The records were written by a newer Skerrow: they are left as they are, and no solve is recorded.</source>
        <translation>Die Aufzeichnungen stammen von einem neueren Skerrow: Sie bleiben, wie sie sind, und keine Lösung wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>The records cannot be opened (%1): no solve is recorded.</source>
        <translation>Die Aufzeichnungen lassen sich nicht öffnen (%1): Keine Lösung wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>the records are damaged</source>
        <translation>die Aufzeichnungen sind beschädigt</translation>
    </message>
    <message>
        <source>The records could not be read (%1), nor set aside: no solve is recorded.</source>
        <translation>Die Aufzeichnungen ließen sich weder lesen (%1) noch beiseitelegen: Keine Lösung wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>The records could not be read (%1) and were set aside as %2, but new ones cannot be begun (%3).</source>
        <translation>Die Aufzeichnungen ließen sich nicht lesen (%1) und wurden als %2 beiseitegelegt, aber neue lassen sich nicht beginnen (%3).</translation>
    </message>
    <message>
        <source>The records could not be read (%1); they were set aside as %2, and new ones begun.</source>
        <translation>Die Aufzeichnungen ließen sich nicht lesen (%1); sie wurden als %2 beiseitegelegt, und neue wurden begonnen.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>its own check finds it damaged</source>
        <translation>ihre eigene Prüfung findet sie beschädigt</translation>
    </message>
    <message>
        <source>its version is none Skerrow knows</source>
        <translation>ihre Version kennt Skerrow nicht</translation>
    </message>
    <message>
        <source>it holds tables Skerrow did not make</source>
        <translation>sie enthält Tabellen, die nicht von Skerrow stammen</translation>
    </message>
    <message>
        <source>it cannot be brought up from version %1: %2</source>
        <translation>sie lässt sich nicht von Version %1 aktualisieren: %2</translation>
    </message>
    <message>
        <source>its table is not the one Skerrow lays out</source>
        <translation>ihre Tabelle ist nicht die, die Skerrow anlegt</translation>
    </message>
    <message>
        <source>This solve was not recorded: %1.</source>
        <translation>Diese Lösung wurde nicht aufgezeichnet: %1.</translation>
    </message>
    <message>
        <source>This solve could not be recorded (%1).</source>
        <translation>Diese Lösung ließ sich nicht aufzeichnen (%1).</translation>
    </message>
    <message>
        <source>This solve was not recorded: the records cannot be opened.</source>
        <translation>Diese Lösung wurde nicht aufgezeichnet: Die Aufzeichnungen lassen sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1.</source>
        <translation>Die Statistik lässt sich nicht zeigen: %1.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>west end</source>
        <translation>westliches Ende</translation>
    </message>
    <message>
        <source>north end</source>
        <translation>nördliches Ende</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>east end</source>
        <translation>östliches Ende</translation>
    </message>
    <message>
        <source>south end</source>
        <translation>südliches Ende</translation>
    </message>
    <message>
        <source>middle part</source>
        <translation>Mittelteil</translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation>Schiff aus einem Feld</translation>
    </message>
    <message>
        <source>ship part</source>
        <translation>Schiffsteil</translation>
    </message>
    <message>
        <source>column %1: %2, %3 placed</source>
        <translation>Spalte %1: %2, %3 gesetzt</translation>
    </message>
    <message>
        <source>row %1: %2, %3 placed</source>
        <translation>Zeile %1: %2, %3 gesetzt</translation>
    </message>
    <message>
        <source>ship parts not told</source>
        <translation>Schiffsteile nicht angegeben</translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation>%1 Schiffsteile</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>unmöglich</translation>
    </message>
    <message>
        <source>given water</source>
        <translation>vorgegebenes Wasser</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>vorgegeben: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, noted water</source>
        <translation>, als Wasser notiert</translation>
    </message>
    <message>
        <source>, noted ship part</source>
        <translation>, als Schiffsteil notiert</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 in the fleet</source>
        <translation>%1: %2 in der Flotte</translation>
    </message>
    <message>
        <source>%1: %2 to place</source>
        <translation>%1: %2 zu setzen</translation>
    </message>
    <message>
        <source>%1: %2 squares</source>
        <translation>%1: %2 Felder</translation>
    </message>
</context>
<context>
    <name>Ship menu</name>
    <message>
        <source>%1 (Horizontal)</source>
        <translation>%1 (waagerecht)</translation>
    </message>
    <message>
        <source>%1 (Vertical)</source>
        <translation>%1 (senkrecht)</translation>
    </message>
</context>
<context>
    <name>Ship, with its article</name>
    <message>
        <source>Destroyer</source>
        <extracomment>The name of a ship class as &quot;The %1 at ...&quot; begins with it: in English without &quot;The&quot;, which the sentence has; in a language whose article follows the name&apos;s gender, with its article.</extracomment>
        <translation>Der Zerstörer</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Der Kreuzer</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Das Schlachtschiff</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Der Flugzeugträger</translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation>Das Großkampfschiff</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Das Schiff</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Solve times of the last %1 days</source>
        <translation>Lösungszeiten der letzten %1 Tage</translation>
    </message>
    <message>
        <source>Grade not known</source>
        <translation>Stufe unbekannt</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1: %2 gelöst</translation>
    </message>
    <message>
        <source>No puzzle solved in these days.</source>
        <translation>In diesen Tagen wurde kein Rätsel gelöst.</translation>
    </message>
    <message>
        <source>00 min</source>
        <translation>00 min</translation>
    </message>
    <message>
        <source>No puzzle solved in the last %1 days</source>
        <translation>In den letzten %1 Tagen kein Rätsel gelöst</translation>
    </message>
    <message>
        <source>hollow: with help</source>
        <translation>hohl: mit Hilfe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>A new best for %1: %2</source>
        <translation>Neue Bestzeit für %1: %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>1 day in a row</source>
        <translation>1 Tag in Folge</translation>
    </message>
    <message>
        <source>%1 days in a row</source>
        <translation>%1 Tage in Folge</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Tipp</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Tipps</translation>
    </message>
    <message>
        <source>1 check</source>
        <translation>1 Prüfung</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 Prüfungen</translation>
    </message>
    <message>
        <source>%1 × Show me</source>
        <translation>%1 × Zeig es mir</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Daily puzzles: %1</source>
        <translation>Tägliche Rätsel: %1</translation>
    </message>
    <message>
        <source>By size and grade</source>
        <translation>Nach Größe und Stufe</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Last %1 solves</source>
        <translation>Letzte %1 Lösungen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Solve times, last %1 days</source>
        <translation>Lösungszeiten, letzte %1 Tage</translation>
    </message>
    <message>
        <source>The records cannot be read (%1).</source>
        <translation>Die Aufzeichnungen lassen sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>Grade and size</source>
        <translation>Stufe und Größe</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>no home folder (%1)</source>
        <translation>kein Persönlicher Ordner (%1)</translation>
    </message>
    <message>
        <source>another Skerrow keeps it, and did not answer (%1)</source>
        <translation>ein anderes Skerrow führt es und hat nicht geantwortet (%1)</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <translation>Kein Webbrowser konnte %1 öffnen</translation>
    </message>
    <message>
        <source>No ship can start at %1.</source>
        <translation>Auf %1 kann kein Schiff beginnen.</translation>
    </message>
    <message>
        <source>A pencil note goes on a square without a ship part.</source>
        <translation>Eine Bleistiftnotiz gehört auf ein Feld ohne Schiffsteil.</translation>
    </message>
    <message>
        <source>Double-click a ship to take it off the board.</source>
        <translation>Doppelklicken Sie ein Schiff, um es vom Spielfeld zu nehmen.</translation>
    </message>
    <message>
        <source>no name is free beside it</source>
        <translation>daneben ist kein Name frei</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it was set aside as %2.</source>
        <translation>Das verlassene Spiel ließ sich nicht lesen (%1); es wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it could not be set aside either (%2), so it stays as it is, and this game is not kept.</source>
        <translation>Das verlassene Spiel ließ sich nicht lesen (%1) und auch nicht beiseitelegen (%2); es bleibt, wie es ist, und dieses Spiel wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>the game you left could not be set aside</source>
        <translation>das verlassene Spiel ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>The game cannot be kept (%1): later steps are lost when Skerrow ends.</source>
        <translation>Das Spiel lässt sich nicht speichern (%1): Weitere Schritte gehen verloren, wenn Skerrow endet.</translation>
    </message>
    <message>
        <source>The game is kept again.</source>
        <translation>Das Spiel wird wieder gespeichert.</translation>
    </message>
    <message>
        <source>it hung up</source>
        <translation>es hat aufgelegt</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation>es hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Making a new Easy puzzle…</source>
        <translation>Ein neues leichtes Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Easy puzzle of %1 x %2…</source>
        <translation>Ein neues leichtes Rätsel von %1 x %2 entsteht…</translation>
    </message>
    <message>
        <source>Making today&apos;s Easy puzzle…</source>
        <translation>Das heutige leichte Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Medium puzzle…</source>
        <translation>Ein neues mittelschweres Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Medium puzzle of %1 x %2…</source>
        <translation>Ein neues mittelschweres Rätsel von %1 x %2 entsteht…</translation>
    </message>
    <message>
        <source>Making today&apos;s Medium puzzle…</source>
        <translation>Das heutige mittelschwere Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Hard puzzle…</source>
        <translation>Ein neues schweres Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Hard puzzle of %1 x %2…</source>
        <translation>Ein neues schweres Rätsel von %1 x %2 entsteht…</translation>
    </message>
    <message>
        <source>Making today&apos;s Hard puzzle…</source>
        <translation>Das heutige schwere Rätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Expert puzzle…</source>
        <translation>Ein neues Expertenrätsel entsteht…</translation>
    </message>
    <message>
        <source>Making a new Expert puzzle of %1 x %2…</source>
        <translation>Ein neues Expertenrätsel von %1 x %2 entsteht…</translation>
    </message>
    <message>
        <source>Making today&apos;s Expert puzzle…</source>
        <translation>Das heutige Expertenrätsel entsteht…</translation>
    </message>
    <message>
        <source>No new puzzle: %1</source>
        <translation>Kein neues Rätsel: %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept (%1): Skerrow starts with them as they were.</source>
        <translation>Die Einstellungen lassen sich nicht speichern (%1): Skerrow startet mit den bisherigen.</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Hints: %1  Checks: %2</source>
        <translation>Tipps: %1  Prüfungen: %2</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>A new puzzle is on its way already.</source>
        <translation>Ein neues Rätsel ist schon unterwegs.</translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation>%1, wie Sie es verlassen haben.</translation>
    </message>
    <message>
        <source>The settings could not be read (%1): Skerrow starts with its own.</source>
        <translation>Die Einstellungen ließen sich nicht lesen (%1): Skerrow startet mit seinen eigenen.</translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation>Das Rätsel aus %1 lässt sich nicht spielen: %2</translation>
    </message>
    <message>
        <source>another program keeps the game</source>
        <translation>ein anderes Programm führt das Spiel</translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation>HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>HOME is no absolute path</source>
        <translation>HOME ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the home folder %1 is not there</source>
        <translation>der Persönliche Ordner %1 ist nicht da</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es ist %1</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es ist viel zu groß</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>The pages asked for before are still being made.</source>
        <translation>Die zuvor verlangten Seiten entstehen noch.</translation>
    </message>
    <message>
        <source>Making a new puzzle for paper…</source>
        <translation>Ein neues Rätsel für Papier entsteht…</translation>
    </message>
    <message>
        <source>Making %1 new puzzles for paper…</source>
        <translation>%1 neue Rätsel für Papier entstehen…</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>Das PDF wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>%1 nach %2 geschrieben</translation>
    </message>
    <message>
        <source>Nothing can be printed: %1</source>
        <translation>Nichts lässt sich drucken: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>%1 gedruckt</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>%1 an %2 gesendet</translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1</source>
        <translation>Das Rätsel lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1 holds none</source>
        <translation>Das Rätsel lässt sich nicht öffnen: %1 enthält keines</translation>
    </message>
    <message>
        <source>Cannot read the puzzle from %1: %2</source>
        <translation>Das Rätsel aus %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>der Befehlszeile</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>der Zwischenablage</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle code.</source>
        <translation>Die Zwischenablage enthält keinen Rätselcode.</translation>
    </message>
    <message>
        <source>the generator</source>
        <translation>dem Generator</translation>
    </message>
    <message>
        <source>Cannot save the puzzle to %1: %2; a file there stays as it was</source>
        <translation>Das Rätsel lässt sich nicht in %1 speichern: %2; eine Datei dort bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Copied the code of %1: %2</source>
        <translation>Code von %1 kopiert: %2</translation>
    </message>
    <message>
        <source>No records are kept in this window.</source>
        <translation>In diesem Fenster werden keine Aufzeichnungen geführt.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>the %1 cannot be loaded (%2)</source>
        <translation>das %1 lässt sich nicht laden (%2)</translation>
    </message>
    <message>
        <source>%1 is not the %2 of this Skerrow</source>
        <translation>%1 ist nicht das %2 dieses Skerrow</translation>
    </message>
    <message>
        <source>records module</source>
        <translation>Aufzeichnungsmodul</translation>
    </message>
    <message>
        <source>hand-over module</source>
        <translation>Übergabemodul</translation>
    </message>
    <message>
        <source>print module</source>
        <translation>Druckmodul</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The %1 oldest steps are no longer kept: a kept game holds at most %2 steps and %3 MB, and undo no longer reaches them.</source>
        <translation>Die %1 ältesten Schritte werden nicht mehr gespeichert: Ein gespeichertes Spiel hält höchstens %2 Schritte und %3 MB, und Rückgängig reicht nicht mehr zu ihnen zurück.</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>Line complete</source>
        <translation>Linie vollständig</translation>
    </message>
    <message>
        <source>Line needs all</source>
        <translation>Linie braucht alle</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonalen</translation>
    </message>
    <message>
        <source>Given shapes</source>
        <translation>Vorgegebene Formen</translation>
    </message>
    <message>
        <source>Middle&apos;s direction</source>
        <translation>Richtung des Mittelteils</translation>
    </message>
    <message>
        <source>Longer than any ship</source>
        <translation>Länger als jedes Schiff</translation>
    </message>
    <message>
        <source>Ship cannot grow</source>
        <translation>Schiff kann nicht wachsen</translation>
    </message>
    <message>
        <source>Ship must grow</source>
        <translation>Schiff muss wachsen</translation>
    </message>
    <message>
        <source>One-square ships all found</source>
        <translation>Alle Schiffe aus einem Feld gefunden</translation>
    </message>
    <message>
        <source>No ship fits</source>
        <translation>Kein Schiff passt</translation>
    </message>
    <message>
        <source>Only place for a ship</source>
        <translation>Einziger Platz für ein Schiff</translation>
    </message>
    <message>
        <source>Ships through a part</source>
        <translation>Schiffe durch ein Teil</translation>
    </message>
    <message>
        <source>Every place of a ship</source>
        <translation>Jeder Platz eines Schiffs</translation>
    </message>
    <message>
        <source>Line combinations</source>
        <translation>Kombinationen einer Linie</translation>
    </message>
    <message>
        <source>One assumption</source>
        <translation>Eine Annahme</translation>
    </message>
</context>
<context>
    <name>Writing</name>
    <message>
        <source>no name is free for a new file beside it</source>
        <translation>daneben ist kein Name für eine neue Datei frei</translation>
    </message>
    <message>
        <source>no file named</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>setting its permissions</source>
        <translation>beim Setzen der Zugriffsrechte</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>beim Sichern auf die Platte</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>beim Schließen</translation>
    </message>
    <message>
        <source>replacing the old file</source>
        <translation>beim Ersetzen der alten Datei</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>janko.at block</name>
    <message>
        <source>%1 needs one number after it</source>
        <translation>%1 braucht eine Zahl dahinter</translation>
    </message>
    <message>
        <source>the board&apos;s size is given twice</source>
        <translation>die Größe des Spielfelds ist zweimal angegeben</translation>
    </message>
    <message>
        <source>a second &apos;ships&apos; line</source>
        <translation>eine zweite Zeile &apos;ships&apos;</translation>
    </message>
    <message>
        <source>%1 is not a number of ships</source>
        <translation>%1 ist keine Anzahl Schiffe</translation>
    </message>
    <message>
        <source>ships of %1 squares; ships are 1 to %2 squares long</source>
        <translation>Schiffe aus %1 Feldern; Schiffe sind 1 bis %2 Felder lang</translation>
    </message>
    <message>
        <source>the &apos;ships&apos; line counts no ships</source>
        <translation>die Zeile &apos;ships&apos; zählt keine Schiffe</translation>
    </message>
    <message>
        <source>%1 comes before the board&apos;s size</source>
        <translation>%1 steht vor der Größe des Spielfelds</translation>
    </message>
    <message>
        <source>%1 is not a total: totals are numbers, or &apos;-&apos;</source>
        <translation>%1 ist keine Summe: Summen sind Zahlen, oder &apos;-&apos;</translation>
    </message>
    <message>
        <source>%1 holds %2 totals for the %3 columns</source>
        <translation>%1 enthält %2 Summen für die %3 Spalten</translation>
    </message>
    <message>
        <source>%1 holds %2 totals for the %3 rows</source>
        <translation>%1 enthält %2 Summen für die %3 Zeilen</translation>
    </message>
    <message>
        <source>&apos;problem&apos; comes before the board&apos;s size</source>
        <translation>&apos;problem&apos; steht vor der Größe des Spielfelds</translation>
    </message>
    <message>
        <source>a second &apos;problem&apos;</source>
        <translation>ein zweites &apos;problem&apos;</translation>
    </message>
    <message>
        <source>the problem stops after %1 of its %2 rows</source>
        <translation>das Problem endet nach %1 seiner %2 Zeilen</translation>
    </message>
    <message>
        <source>%1 in row %2 is not a square: squares are - x o m n s w e</source>
        <translation>%1 in Zeile %2 ist kein Feld: Felder sind - x o m n s w e</translation>
    </message>
    <message>
        <source>row %1 has %2 squares for the %3 columns</source>
        <translation>Zeile %1 hat %2 Felder für die %3 Spalten</translation>
    </message>
    <message>
        <source>the block that begins here has no size</source>
        <translation>der Block, der hier beginnt, hat keine Größe</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;ships&apos; line</source>
        <translation>der Block, der hier beginnt, hat keine Zeile &apos;ships&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;clabels&apos;</source>
        <translation>der Block, der hier beginnt, hat kein &apos;clabels&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;rlabels&apos;</source>
        <translation>der Block, der hier beginnt, hat kein &apos;rlabels&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;problem&apos;</source>
        <translation>der Block, der hier beginnt, hat kein &apos;problem&apos;</translation>
    </message>
    <message>
        <source>a &apos;begin&apos; inside the block that begins at line %1, which has no &apos;end&apos;</source>
        <translation>ein &apos;begin&apos; innerhalb des Blocks, der in Zeile %1 beginnt und kein &apos;end&apos; hat</translation>
    </message>
    <message>
        <source>&apos;puzzle&apos; names no puzzle</source>
        <translation>&apos;puzzle&apos; nennt kein Rätsel</translation>
    </message>
    <message>
        <source>a block of the puzzle &apos;%1&apos;; Skerrow reads battleships</source>
        <translation>ein Block des Rätsels &apos;%1&apos;; Skerrow liest battleships</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos;</source>
        <translation>ein zweites &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;end&apos;: the text is cut short</source>
        <translation>der Block, der hier beginnt, hat kein &apos;end&apos;: Der Text ist abgeschnitten</translation>
    </message>
    <message>
        <source>a line outside the blocks: each puzzle runs from &apos;begin&apos; to &apos;end&apos;</source>
        <translation>eine Zeile außerhalb der Blöcke: Jedes Rätsel reicht von &apos;begin&apos; bis &apos;end&apos;</translation>
    </message>
    <message>
        <source>a janko.at block tells every total, and column %1&apos;s is not told</source>
        <translation>ein janko.at-Block nennt jede Summe, und die von Spalte %1 ist nicht angegeben</translation>
    </message>
    <message>
        <source>a janko.at block tells every total, and row %1&apos;s is not told</source>
        <translation>ein janko.at-Block nennt jede Summe, und die von Zeile %1 ist nicht angegeben</translation>
    </message>
    <message>
        <source>a janko.at block has no square for a ship part of unknown kind, as at %1</source>
        <translation>ein janko.at-Block hat kein Feld für ein Schiffsteil unbekannter Art, wie auf %1</translation>
    </message>
</context>
<context>
    <name>puzz.link URL</name>
    <message>
        <source>a URL without a &apos;?&apos;: a puzz.link URL reads like https://puzz.link/p?battleship/6/6/...</source>
        <translation>eine URL ohne &apos;?&apos;: Eine puzz.link-URL sieht aus wie https://puzz.link/p?battleship/6/6/...</translation>
    </message>
    <message>
        <source>no puzzle type after the URL&apos;s &apos;?&apos;: a puzz.link URL reads like https://puzz.link/p?battleship/6/6/...</source>
        <translation>keine Rätselart nach dem &apos;?&apos; der URL: Eine puzz.link-URL sieht aus wie https://puzz.link/p?battleship/6/6/...</translation>
    </message>
    <message>
        <source>a URL of the puzzle &apos;%1&apos;, not of battleship</source>
        <translation>eine URL des Rätsels &apos;%1&apos;, nicht von battleship</translation>
    </message>
    <message>
        <source>the URL stops before the board&apos;s width: it is cut short</source>
        <translation>die URL endet vor der Breite des Spielfelds: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>the URL stops before the board&apos;s height: it is cut short</source>
        <translation>die URL endet vor der Höhe des Spielfelds: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 at character %2 is not the board&apos;s width</source>
        <translation>%1 bei Zeichen %2 ist nicht die Breite des Spielfelds</translation>
    </message>
    <message>
        <source>%1 at character %2 is not the board&apos;s height</source>
        <translation>%1 bei Zeichen %2 ist nicht die Höhe des Spielfelds</translation>
    </message>
    <message>
        <source>the URL stops after the board&apos;s width: it is cut short</source>
        <translation>die URL endet nach der Breite des Spielfelds: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>the URL stops after the board&apos;s height: it is cut short</source>
        <translation>die URL endet nach der Höhe des Spielfelds: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>%1 at character %2 follows the board&apos;s width, where a &apos;/&apos; belongs</source>
        <translation>%1 bei Zeichen %2 folgt auf die Breite des Spielfelds, wo ein &apos;/&apos; hingehört</translation>
    </message>
    <message>
        <source>%1 at character %2 follows the board&apos;s height, where a &apos;/&apos; belongs</source>
        <translation>%1 bei Zeichen %2 folgt auf die Höhe des Spielfelds, wo ein &apos;/&apos; hingehört</translation>
    </message>
    <message>
        <source>the &apos;-&apos; at character %1 needs two hex digits after it, for a total of 16 to 255</source>
        <translation>das &apos;-&apos; bei Zeichen %1 braucht zwei Hexziffern dahinter, für eine Summe von 16 bis 255</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are 0-f, &apos;-&apos; and two hex digits, &apos;.&apos; when not told, and g-z to skip 1-20</source>
        <translation>%1 bei Zeichen %2 ist keine Summe: Summen sind 0-f, &apos;-&apos; und zwei Hexziffern, &apos;.&apos;, wenn sie nicht angegeben sind, und g-z überspringen 1-20</translation>
    </message>
    <message>
        <source>%1 at character %2 is a corner of a bent ship; in these rules every ship is straight</source>
        <translation>%1 bei Zeichen %2 ist die Ecke eines geknickten Schiffs; nach diesen Regeln ist jedes Schiff gerade</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a square: squares are 0-6, &apos;.&apos; for a ship part of unknown kind, and g-z to skip 1-20</source>
        <translation>%1 bei Zeichen %2 ist kein Feld: Felder sind 0-6, &apos;.&apos; für ein Schiffsteil unbekannter Art, und g-z überspringen 1-20</translation>
    </message>
    <message>
        <source>the URL runs past the board&apos;s %1 squares at character %2</source>
        <translation>die URL geht bei Zeichen %2 über die %1 Felder des Spielfelds hinaus</translation>
    </message>
    <message>
        <source>the skip at character %1 runs past the board&apos;s %2 squares</source>
        <translation>der Sprung bei Zeichen %1 geht über die %2 Felder des Spielfelds hinaus</translation>
    </message>
    <message>
        <source>the URL stops after %1 of the %2 totals: it is cut short</source>
        <translation>die URL endet nach %1 der %2 Summen: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>the URL stops after %1 of the %2 squares: it is cut short</source>
        <translation>die URL endet nach %1 der %2 Felder: Sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>a single &apos;/&apos; at character %1 after the squares; the fleet comes after &apos;//&apos;</source>
        <translation>ein einzelnes &apos;/&apos; bei Zeichen %1 nach den Feldern; die Flotte kommt nach &apos;//&apos;</translation>
    </message>
    <message>
        <source>the fleet is missing after &apos;//&apos;: the URL is cut short</source>
        <translation>die Flotte fehlt nach &apos;//&apos;: Die URL ist abgeschnitten</translation>
    </message>
    <message>
        <source>the fleet &apos;%1&apos; is none that Skerrow knows: %2</source>
        <translation>die Flotte &apos;%1&apos; kennt Skerrow nicht: %2</translation>
    </message>
    <message>
        <source>a URL longer than %1 characters: this is no puzzle&apos;s URL</source>
        <translation>eine URL länger als %1 Zeichen: Das ist keine URL eines Rätsels</translation>
    </message>
    <message>
        <source>a puzz.link URL holds only the fleets %1, not %2</source>
        <translation>eine puzz.link-URL fasst nur die Flotten %1, nicht %2</translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionRoom</name>
    <message>
        <source>C&amp;hoose puzzle…</source>
        <translation>Rätsel aus&amp;wählen…</translation>
    </message>
    <message>
        <source>Cannot open the puzzles of %1: %2</source>
        <translation>Die Rätsel aus %1 lassen sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles: choose one to play.</source>
        <translation>%1 enthält %2 Rätsel: Wählen Sie eines zum Spielen.</translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation>%1, wie Sie es verlassen haben.</translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation>Das Rätsel aus %1 lässt sich nicht spielen: %2</translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles cannot be kept (%1): they last for this run only.</source>
        <translation>Die Stände der Rätsel aus Sammlungen lassen sich nicht speichern (%1): Sie gelten nur für diesen Lauf.</translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles are kept again.</source>
        <translation>Die Stände der Rätsel aus Sammlungen werden wieder gespeichert.</translation>
    </message>
    <message>
        <source>The positions of the %1 puzzles played longest ago are no longer kept: at most %2 are.</source>
        <translation>Die Stände der %1 am längsten nicht gespielten Rätsel werden nicht mehr gespeichert: Höchstens %2 werden es.</translation>
    </message>
    <message>
        <source>The collection cannot be kept (%1): Game ▸ Choose puzzle… offers it in this run only.</source>
        <translation>Die Sammlung lässt sich nicht speichern (%1): Spiel ▸ Rätsel auswählen… bietet sie nur in diesem Lauf an.</translation>
    </message>
    <message>
        <source>The collection is kept again.</source>
        <translation>Die Sammlung wird wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionStore</name>
    <message>
        <source>%1 could not be read (%2); </source>
        <translation>%1 ließ sich nicht lesen (%2); </translation>
    </message>
    <message>
        <source>it could not be set aside either (%1), so it stays as it is, and nothing is kept over it.</source>
        <translation>es ließ sich auch nicht beiseitelegen (%1), bleibt also, wie es ist, und nichts wird darüber gespeichert.</translation>
    </message>
    <message>
        <source>it was set aside as %1.</source>
        <translation>es wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The collection you chose from last</source>
        <translation>Die Sammlung, aus der Sie zuletzt gewählt haben,</translation>
    </message>
    <message>
        <source>The positions of your collections&apos; puzzles</source>
        <translation>Die Stände der Rätsel Ihrer Sammlungen</translation>
    </message>
    <message>
        <source>%1 could not be read nor set aside</source>
        <translation>%1 ließ sich weder lesen noch beiseitelegen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>it would be larger than the %1 MB a kept collection may be</source>
        <translation>sie wäre größer als die %1 MB, die eine gespeicherte Sammlung haben darf</translation>
    </message>
</context>
<context>
    <name>skerrow::TForm1</name>
    <message>
        <source>There is no hint to write down yet: H asks for one.</source>
        <translation>Es gibt noch keinen Tipp zum Notieren: H fragt nach einem.</translation>
    </message>
    <message>
        <source>Hint %1 is on the board and in the notes already.</source>
        <translation>Tipp %1 steht schon auf dem Spielfeld und in den Notizen.</translation>
    </message>
    <message>
        <source>Hint %1 is written down in pencil: %2</source>
        <translation>Tipp %1 ist mit Bleistift notiert: %2</translation>
    </message>
</context>
<context>
    <name>skerrow::TGameFiles</name>
    <message>
        <source>&amp;puzz.link URL</source>
        <translation>&amp;puzz.link-URL</translation>
    </message>
    <message>
        <source>a puzz.link URL</source>
        <translation>puzz.link-URL</translation>
    </message>
    <message>
        <source>&amp;Boats ID</source>
        <translation>&amp;Boats-ID</translation>
    </message>
    <message>
        <source>a Boats game ID</source>
        <translation>Boats-Spiel-ID</translation>
    </message>
    <message>
        <source>&amp;Skerrow code</source>
        <translation>&amp;Skerrow-Code</translation>
    </message>
    <message>
        <source>a Skerrow code</source>
        <translation>Skerrow-Code</translation>
    </message>
    <message>
        <source>Save &amp;game as…</source>
        <translation>Spiel spei&amp;chern unter…</translation>
    </message>
    <message>
        <source>Copy puzzle &amp;as</source>
        <translation>Rätsel kopieren &amp;als</translation>
    </message>
    <message>
        <source>Skerrow games (*.skerrow-game);;All files (*)</source>
        <translation>Skerrow-Spiele (*.skerrow-game);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save game as</source>
        <translation>Spiel speichern unter</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2; a file there stays as it was</source>
        <translation>Das Spiel lässt sich nicht in %1 speichern: %2; eine Datei dort bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Saved the game of %1 to %2</source>
        <translation>Spiel von %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>, without its %1 oldest steps: a game holds at most 8 MB</source>
        <translation>, ohne seine %1 ältesten Schritte: Ein Spiel fasst höchstens 8 MB</translation>
    </message>
    <message>
        <source>Cannot open the game from %1: %2</source>
        <translation>Das Spiel aus %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1, as saved in %2.</source>
        <translation>%1, wie in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot be copied as %2: %3; the clipboard is as it was.</source>
        <translation>%1 lässt sich nicht als %2 kopieren: %3; die Zwischenablage bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Copied %1 as %2: %3</source>
        <translation>%1 als %2 kopiert: %3</translation>
    </message>
</context>
<context>
    <name>skerrow::THintPane</name>
    <message>
        <source>A wrong ship</source>
        <translation>Ein falsches Schiff</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Hint %1: a wrong ship</source>
        <translation>Tipp %1: ein falsches Schiff</translation>
    </message>
    <message>
        <source>Hint %1: where to look</source>
        <translation>Tipp %1: wohin schauen</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Tipp %1: %2</translation>
    </message>
    <message>
        <source>The list below shows the %1 key steps from the assumption to its contradiction.</source>
        <translation>Die Liste unten zeigt die %1 entscheidenden Schritte von der Annahme bis zu ihrem Widerspruch.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>The hint shown, the hints of this game, and the news of hints dropped</source>
        <translation>Der gezeigte Tipp, die Tipps dieses Spiels und die Nachrichten über weggefallene Tipps</translation>
    </message>
    <message>
        <source>Hint shown</source>
        <translation>Gezeigter Tipp</translation>
    </message>
    <message>
        <source>Hint in full</source>
        <translation>Tipp vollständig</translation>
    </message>
    <message>
        <source>Apply hint</source>
        <translation>Tipp übernehmen</translation>
    </message>
    <message>
        <source>Writes what this hint decided as pencil notes, as one step (Shift+H)</source>
        <translation>Notiert, was dieser Tipp ergab, mit Bleistift, als ein Schritt (Umschalt+H)</translation>
    </message>
    <message>
        <source>Hints of this game</source>
        <translation>Tipps dieses Spiels</translation>
    </message>
    <message>
        <source>Choose a hint to see its marks on the board again</source>
        <translation>Wählen Sie einen Tipp, um seine Markierungen wieder auf dem Spielfeld zu sehen</translation>
    </message>
    <message>
        <source>News of the hints</source>
        <translation>Nachrichten der Tipps</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>No hint yet</source>
        <translation>Noch kein Tipp</translation>
    </message>
    <message>
        <source>Press H for a hint: first where to look, then the reasoning, then what it decides.</source>
        <translation>Drücken Sie H für einen Tipp: erst wohin Sie schauen sollen, dann die Überlegung, dann was sie ergibt.</translation>
    </message>
</context>
<context>
    <name>skerrow::THintsRoom</name>
    <message>
        <source>Show &amp;hints</source>
        <translation>&amp;Tipps zeigen</translation>
    </message>
    <message>
        <source>Mark &amp;given parts</source>
        <translation>&amp;Vorgegebene Teile markieren</translation>
    </message>
</context>
<context>
    <name>skerrow::TPuzzleChooser</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Probieren</translation>
    </message>
    <message>
        <source>More than one solution</source>
        <translation>Mehr als eine Lösung</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Unberührt</translation>
    </message>
    <message>
        <source>Choose puzzle</source>
        <translation>Rätsel auswählen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>%1: %2, %3 solved, %4 in progress</source>
        <translation>%1: %2, %3 gelöst, %4 begonnen</translation>
    </message>
</context>
<context>
    <name>skerrow::TRecentFiles</name>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
</context>
</TS>

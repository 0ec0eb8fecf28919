<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Aids</name>
    <message>
        <source>The %1 at column %2, row %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 at row %2, columns %3–%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 at column %2, rows %3–%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no puzzle to give a hint on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so no hint can be sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not part of the solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every step left is on the board or in the hints shown: place the ships they show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reasoning alone finds nothing more here: this puzzle needs trial and error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no solution to check against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pencil note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pencil notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not right: it is outlined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are not right: they are outlined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Open puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow puzzles (*.skerrow);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fleet</name>
    <message>
        <source>Destroyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Time on this puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused

Press P, or click here, to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name                  Total      Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers are Total / Displayed for each row &amp; column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Skerrow developers   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show unavailable squares. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload selected case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample pruzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display solution (longer for each click)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns say how many ship parts each line holds. Ships lie across or down and never touch, not even at a corner. A given part must be covered by a ship&apos;s part of that shape; given water stays empty.&lt;/p&gt;&lt;p&gt;Other puzzles have boards of 6 to 15 squares each way and fleets of their own, listed above the board, the five-square Dreadnought among them. A line whose total the puzzle does not tell shows &quot;?&quot; and the parts it holds.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; click a square to choose a ship that starts there and runs right or down; double-click a ship to take it off again; right-click a square to note in pencil that it is water, then a ship part, then nothing again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On the board&lt;/b&gt; (Tab takes you there): the arrow keys move the cursor square, Home and End go to the ends of its row; Enter or Space opens the ship menu there (Escape closes it); Delete or Backspace takes its ship off; W notes water, S a ship part, 0 nothing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys:&lt;/b&gt; H gives a hint, the next step and why; P pauses the game and hides the board, and P again goes on; Ctrl+N makes a new puzzle of the grade chosen last, on a board of the size you play; Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again; Ctrl+O opens a puzzle file, Ctrl+S saves the puzzle to one, Ctrl+P prints it or a set of new ones; Ctrl++ and Ctrl+- make the board larger and smaller, Ctrl+0 gives it its actual size; Ctrl+Q quits.&lt;/p&gt;&lt;p&gt;The game is kept as you play, its time too: start Skerrow again and it goes on where you left it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Battleship solitaire on boards of 6 × 6 to 15 × 15.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Skerrow developers.&lt;br&gt;Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Easy puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Medium puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Hard puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Expert puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show line status with &amp;marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Daily puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save puzzle as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste puzzle code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the good work and you will soon make Admiral!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t place %1 #%2 at(%3,%4} in dir, %5<byte value="xd"/>Check program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>New puzzle dialog</name>
    <message>
        <source>New puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>across,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usual for the size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;own:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships of 1 square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships of %1 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships of 1, 2, 3, 4 and 5 squares:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print dialog</name>
    <message>
        <source>This &amp;puzzle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New puzzles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles on a p&amp;age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow puzzles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>%1: more than one solution; &quot;Show me&quot; shows one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: harder than Expert, it needs trial and error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the puzzle is undecided: the solver gave up before it could tell how many solutions it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasoning</name>
    <message>
        <source>%1 is ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without any one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with a part on any of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with a part there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 could take none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 could take only %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 would take at least %3, more than %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part on any of them fits no ship %1 allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part there fits no ship %1 allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no way %1 takes just %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In every way %1 can take its %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 left, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a total of 0, so all its squares are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already holds its %2, so its other squares are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 more ship part and has just %2 undecided square left, so it is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 ship part and has just %2 undecided square left, so it is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 more ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships never touch, not even at a corner, so the squares diagonal to the ship part at %1 are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the west end of a ship, so its ship continues east into %2 and its other sides are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the east end of a ship, so its ship continues west into %2 and its other sides are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the north end of a ship, so its ship continues south into %2 and its other sides are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the south end of a ship, so its ship continues north into %2 and its other sides are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a one-square ship, so the squares around it, beside and diagonal, are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be water and %2 ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then, %1 steps on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %3. So %1 is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %2, and %3. So %1 is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %3. So %1 is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %2, and %3. So %1 is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1 more than its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave %1 short of its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so it is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so they are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the water around the ship would take squares it needs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ship over %1 would %2, so it is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ship over any of %1 would %2, so they are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The only place left for the %1 is %2, so it lies there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 ships of %2 squares left have just as many places, %3, so they lie there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parts at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one ship fits through %1, so it must %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 ways to complete the ship through %2, and all of them %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 left can go in %2 places, and all of them %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each %1 left can go in %2 places, and all of them %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ship of %1 to %2 squares is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ship part to its west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ship part to its east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ship part to its north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ship part to its south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water to its west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water to its east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water to its north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water to its south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edge to its west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edge to its east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edge to its north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the edge to its south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs east-west through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs north-south through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every ship of the fleet is found, so the undecided squares are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>join the ships at %1 and %2 into one of %3 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make the ship at %1 %2 squares long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ship part at %1 would %2, longer than any ship left (%3), so it is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its row has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its column has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship part at %1 has room for %2 parts across and %3 down, and %4 left, so it is a one-square ship and the squares beside it are water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parts shown on it say so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fleet has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1 is found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship part at %1 cannot be a one-square ship (%2), and it can grow only %3, so %4 is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship at %1 cannot end as it is (%2), and it can grow only %3, so %4 is ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every one-square ship is found, so a square with water or the edge on all four sides is water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ship part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship of %1 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing would be wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would have to be both ship and water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would hold more than its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could no longer reach its %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ship parts at %1 and %2 would touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part shown at %1 could not be completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there would be more than the fleet&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ship from %1 would be %2 squares long, longer than any ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there would be one %1 more than the fleet has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ship left could hold the part at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ships of %1 squares left would not all fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not take its parts in any way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 would be missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position would break a rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasoning: all of them</name>
    <message>
        <source>cover %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasoning: it must</name>
    <message>
        <source>cover %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>no reason given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder is given for them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solves cannot be recorded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the records were written by a newer Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records were written by a newer Skerrow: they are left as they are, and no solve is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records cannot be opened (%1): no solve is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the records are damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be read (%1), nor set aside: no solve is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be read (%1) and were set aside as %2, but new ones cannot be begun (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be read (%1); they were set aside as %2, and new ones begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its own check finds it damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its version is none Skerrow knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds tables Skerrow did not make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be brought up from version %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its table is not the one Skerrow lays out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This solve was not recorded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This solve could not be recorded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This solve was not recorded: the records cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>west end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1: %2, %3 placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2, %3 placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ship parts not told</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, noted water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, noted ship part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in the fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 to place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 squares</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ship menu</name>
    <message>
        <source>%1 (Horizontal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Vertical)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ship, with its article</name>
    <message>
        <source>Destroyer</source>
        <extracomment>The name of a ship class as &quot;The %1 at ...&quot; begins with it: in English without &quot;The&quot;, which the sentence has; in a language whose article follows the name&apos;s gender, with its article.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve times of the last %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle solved in these days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle solved in the last %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hollow: with help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new best for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days in a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × Show me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily puzzles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By size and grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last %1 solves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve times, last %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>no home folder (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Skerrow keeps it, and did not answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ship can start at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pencil note goes on a square without a ship part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a ship to take it off the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name is free beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it was set aside as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it could not be set aside either (%2), so it stays as it is, and this game is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game you left could not be set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot be kept (%1): later steps are lost when Skerrow ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is kept again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it hung up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Easy puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Easy puzzle of %1 x %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making today&apos;s Easy puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Medium puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Medium puzzle of %1 x %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making today&apos;s Medium puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Hard puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Hard puzzle of %1 x %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making today&apos;s Hard puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Expert puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new Expert puzzle of %1 x %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making today&apos;s Expert puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new puzzle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be kept (%1): Skerrow starts with them as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints: %1  Checks: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new puzzle is on its way already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be read (%1): Skerrow starts with its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program keeps the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is no absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the home folder %1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages asked for before are still being made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a new puzzle for paper…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making %1 new puzzles for paper…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1 holds none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the puzzle from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the puzzle to %1: %2; a file there stays as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the code of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records are kept in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 cannot be loaded (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the %2 of this Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand-over module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print module</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>Line complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line needs all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle&apos;s direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer than any ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship cannot grow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship must grow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-square ships all found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ship fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only place for a ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ships through a part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every place of a ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One assumption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionRoom</name>
    <message>
        <source>C&amp;hoose puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the puzzles of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles: choose one to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles cannot be kept (%1): they last for this run only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles are kept again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions of the %1 puzzles played longest ago are no longer kept: at most %2 are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection cannot be kept (%1): Game ▸ Choose puzzle… offers it in this run only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection is kept again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionStore</name>
    <message>
        <source>%1 could not be read (%2); </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be set aside either (%1), so it stays as it is, and nothing is kept over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was set aside as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collection you chose from last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positions of your collections&apos; puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read nor set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would be larger than the %1 MB a kept collection may be</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skerrow::TGameFiles</name>
    <message>
        <source>&amp;puzz.link URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a puzz.link URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boats ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Boats game ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skerrow code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Skerrow code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;game as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy puzzle &amp;as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow games (*.skerrow-game);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save game as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2; a file there stays as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the game of %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, without its %1 oldest steps: a game holds at most 8 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the game from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as saved in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be copied as %2: %3; the clipboard is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 as %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skerrow::TPuzzleChooser</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3 solved, %4 in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skerrow::TRecentFiles</name>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

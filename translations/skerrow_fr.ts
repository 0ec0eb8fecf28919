<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Aids</name>
    <message>
        <source>The %1 at column %2, row %3</source>
        <translation>%1 en colonne %2, ligne %3</translation>
    </message>
    <message>
        <source>The %1 at row %2, columns %3–%4</source>
        <translation>%1 en ligne %2, colonnes %3–%4</translation>
    </message>
    <message>
        <source>The %1 at column %2, rows %3–%4</source>
        <translation>%1 en colonne %2, lignes %3–%4</translation>
    </message>
    <message>
        <source>There is no puzzle to give a hint on.</source>
        <translation>Il n&apos;y a pas de grille sur laquelle donner un indice.</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translation>La grille est résolue.</translation>
    </message>
    <message>
        <source>%1 is not part of the solution.</source>
        <translation>%1 ne fait pas partie de la solution.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Every step left is on the board or in the hints shown: place the ships they show.</source>
        <translation>Toutes les étapes restantes sont sur la grille ou dans les indices affichés : placez les navires qu&apos;ils montrent.</translation>
    </message>
    <message>
        <source>Reasoning alone finds nothing more here: this puzzle needs trial and error.</source>
        <translation>Le raisonnement seul ne trouve plus rien ici : cette grille demande des essais.</translation>
    </message>
    <message>
        <source>There is no solution to check against.</source>
        <translation>Il n&apos;y a pas de solution à laquelle comparer.</translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Aucune erreur jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 navire</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 navires</translation>
    </message>
    <message>
        <source>%1 pencil note</source>
        <translation>%1 note au crayon</translation>
    </message>
    <message>
        <source>%1 pencil notes</source>
        <translation>%1 notes au crayon</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 is not right: it is outlined.</source>
        <translation>Une erreur, entourée en rouge : %1.</translation>
    </message>
    <message>
        <source>%1 are not right: they are outlined.</source>
        <translation>Des erreurs, entourées en rouge : %1.</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Regardez %1.</translation>
    </message>
    <message>
        <source>Look at the fleet: which ships are left, and where can they still go?</source>
        <translation>Regardez la flotte : quels navires restent, et où peuvent-ils encore aller ?</translation>
    </message>
    <message>
        <source>Look at row %1.</source>
        <translation>Regardez la ligne %1.</translation>
    </message>
    <message>
        <source>Look at column %1.</source>
        <translation>Regardez la colonne %1.</translation>
    </message>
    <message>
        <source>Look at %1 and the squares near them.</source>
        <translation>Regardez %1 et les cases voisines.</translation>
    </message>
    <message>
        <source>Water at %1.</source>
        <translation>De l&apos;eau en %1.</translation>
    </message>
    <message>
        <source>A ship part at %1.</source>
        <translation>Un segment de navire en %1.</translation>
    </message>
    <message>
        <source>Water at %1; a ship part at %2.</source>
        <translation>De l&apos;eau en %1 ; un segment de navire en %2.</translation>
    </message>
    <message>
        <source>%1 does not fit with your other ships: no solution has them all.</source>
        <translation>%1 ne va pas avec vos autres navires : aucune solution ne les contient tous.</translation>
    </message>
    <message>
        <source>Reasoning alone finds nothing more here.</source>
        <translation>Le raisonnement seul ne trouve plus rien ici.</translation>
    </message>
    <message>
        <source>From here the puzzle has more than one solution, so reasoning cannot decide the rest: place a ship where one fits, and the hints go on from it.</source>
        <translation>À partir d&apos;ici la grille a plus d&apos;une solution, donc le raisonnement ne peut décider du reste : placez un navire là où il tient, et les indices repartiront de là.</translation>
    </message>
</context>
<context>
    <name>Boats game ID</name>
    <message>
        <source>the board&apos;s width is missing at character %1; a game ID starts with the size, like 6x6</source>
        <translation>la largeur du plateau manque au caractère %1 ; un ID de partie commence par la taille, comme 6x6</translation>
    </message>
    <message>
        <source>the board&apos;s height is missing at character %1; a game ID starts with the size, like 6x6</source>
        <translation>la hauteur du plateau manque au caractère %1 ; un ID de partie commence par la taille, comme 6x6</translation>
    </message>
    <message>
        <source>the longest ship&apos;s length is missing at character %1, after the &apos;f&apos;</source>
        <translation>la longueur du plus long navire manque au caractère %1, après le &apos;f&apos;</translation>
    </message>
    <message>
        <source>the longest ship has %1 squares; ships are 1 to %2 squares long</source>
        <translation>le plus long navire a %1 cases ; les navires font 1 à %2 cases de long</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at character %2 is not a difficulty: de, dn, dt or dh</source>
        <translation>&apos;%1&apos; au caractère %2 n&apos;est pas une difficulté : de, dn, dt ou dh</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a number of ships</source>
        <translation>%1 au caractère %2 n&apos;est pas un nombre de navires</translation>
    </message>
    <message>
        <source>the fleet gives %1 count of ships for the lengths 1 to %2; it needs one for each length</source>
        <translation>la flotte donne %1 nombre de navires pour les longueurs 1 à %2 ; il en faut un par longueur</translation>
    </message>
    <message>
        <source>the fleet gives %1 counts of ships for the lengths 1 to %2; it needs one for each length</source>
        <translation>la flotte donne %1 nombres de navires pour les longueurs 1 à %2 ; il en faut un par longueur</translation>
    </message>
    <message>
        <source>the ID stops after %1 of the %2 totals: it is cut short</source>
        <translation>l&apos;ID s&apos;arrête après %1 des %2 totaux : il est tronqué</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are numbers, or &apos;-&apos; when not told</source>
        <translation>%1 au caractère %2 n&apos;est pas un total : les totaux sont des nombres, ou &apos;-&apos; s&apos;ils ne sont pas donnés</translation>
    </message>
    <message>
        <source>%1 at character %2 follows a total, where a comma belongs</source>
        <translation>%1 au caractère %2 suit un total, là où il faut une virgule</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a square: squares are W S T B L R C V, and a-z to skip 1-26</source>
        <translation>%1 au caractère %2 n&apos;est pas une case : les cases sont W S T B L R C V, et a-z pour en sauter 1 à 26</translation>
    </message>
    <message>
        <source>the squares run past the board&apos;s %1 squares at character %2</source>
        <translation>les cases dépassent les %1 cases du plateau au caractère %2</translation>
    </message>
    <message>
        <source>a game ID longer than %1 characters: this is no puzzle</source>
        <translation>un ID de partie de plus de %1 caractères : ce n&apos;est pas une grille</translation>
    </message>
    <message>
        <source>&apos;x&apos; expected at character %1, between the board&apos;s width and height, like 6x6</source>
        <translation>&apos;x&apos; attendu au caractère %1, entre la largeur et la hauteur du plateau, comme 6x6</translation>
    </message>
    <message>
        <source>the ID stops after the board&apos;s size, where &apos;f&apos; and the fleet belong, like 6x6f3,3,2,1</source>
        <translation>l&apos;ID s&apos;arrête après la taille du plateau, là où il faut &apos;f&apos; et la flotte, comme 6x6f3,3,2,1</translation>
    </message>
    <message>
        <source>%1 at character %2 after the board&apos;s size, where &apos;f&apos; and the fleet belong, like 6x6f3,3,2,1</source>
        <translation>%1 au caractère %2 après la taille du plateau, là où il faut &apos;f&apos; et la flotte, comme 6x6f3,3,2,1</translation>
    </message>
    <message>
        <source>&apos;#&apos; at character %1 starts a random seed, from which a puzzle is made: this ID is no puzzle; a puzzle&apos;s ID has &apos;:&apos; and the puzzle after the fleet</source>
        <translation>&apos;#&apos; au caractère %1 commence une graine aléatoire, dont on tire une grille : cet ID n&apos;est pas une grille ; l&apos;ID d&apos;une grille a &apos;:&apos; et la grille après la flotte</translation>
    </message>
    <message>
        <source>the ID stops after the fleet, where &apos;:&apos; and the puzzle belong</source>
        <translation>l&apos;ID s&apos;arrête après la flotte, là où il faut &apos;:&apos; et la grille</translation>
    </message>
    <message>
        <source>%1 at character %2 after the fleet, where &apos;:&apos; and the puzzle belong</source>
        <translation>%1 au caractère %2 après la flotte, là où il faut &apos;:&apos; et la grille</translation>
    </message>
</context>
<context>
    <name>Course test</name>
    <message>
        <source>a second %1 line</source>
        <translation>une deuxième ligne %1</translation>
    </message>
    <message>
        <source>%1 is not a total</source>
        <translation>%1 n&apos;est pas un total</translation>
    </message>
    <message>
        <source>%1 holds %2 totals; the puzzles of this format are 10 x 10</source>
        <translation>%1 contient %2 totaux ; les grilles de ce format font 10 x 10</translation>
    </message>
    <message>
        <source>the number of hints is missing after ROW and COLUMN: the text is cut short</source>
        <translation>le nombre d&apos;indices manque après ROW et COLUMN : le texte est tronqué</translation>
    </message>
    <message>
        <source>the number of hints belongs here, after ROW and COLUMN</source>
        <translation>le nombre d&apos;indices va ici, après ROW et COLUMN</translation>
    </message>
    <message>
        <source>the count says %1 hints, but %2 follows</source>
        <translation>le compte annonce %1 indices, mais %2 suit</translation>
    </message>
    <message>
        <source>the count says %1 hints, but %2 follow</source>
        <translation>le compte annonce %1 indices, mais %2 suivent</translation>
    </message>
    <message>
        <source>a hint is HINT, its row and column from 0, and T B L R M C or W</source>
        <translation>un indice est HINT, sa ligne et sa colonne à partir de 0, et T B L R M C ou W</translation>
    </message>
    <message>
        <source>the hint&apos;s square is off the board: rows and columns count from 0 to 9</source>
        <translation>la case de l&apos;indice est hors du plateau : lignes et colonnes se comptent de 0 à 9</translation>
    </message>
    <message>
        <source>%1 is not a hint: hints are T B L R M C W</source>
        <translation>%1 n&apos;est pas un indice : les indices sont T B L R M C W</translation>
    </message>
    <message>
        <source>%1 belongs here, after %2</source>
        <translation>%1 va ici, après %2</translation>
    </message>
    <message>
        <source>the count says %1 hints, but the text ends after %2: it is cut short</source>
        <translation>le compte annonce %1 indices, mais le texte s&apos;arrête après %2 : il est tronqué</translation>
    </message>
    <message>
        <source>a hint more than the count of %1</source>
        <translation>un indice de plus que le compte de %1</translation>
    </message>
    <message>
        <source>a line where a puzzle&apos;s ROW or COLUMN belongs</source>
        <translation>une ligne là où il faut le ROW ou le COLUMN d&apos;une grille</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Open puzzle</source>
        <translation>Ouvrir une grille</translation>
    </message>
    <message>
        <source>Save puzzle as</source>
        <translation>Enregistrer la grille sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Skerrow puzzles (*.skerrow);;All files (*)</source>
        <translation>Grilles Skerrow (*.skerrow);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Skerrow puzzles and games (*.skerrow *.skerrow-game);;Skerrow puzzles (*.skerrow);;Skerrow games (*.skerrow-game);;All files (*)</source>
        <translation>Grilles et parties Skerrow (*.skerrow *.skerrow-game);;Grilles Skerrow (*.skerrow);;Parties Skerrow (*.skerrow-game);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>File kinds</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Fleet</name>
    <message>
        <source>Destroyer</source>
        <translation>Torpilleur</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation>Dreadnought</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Navire</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Time on this puzzle</source>
        <translation>Temps passé sur cette grille</translation>
    </message>
    <message>
        <source>Paused

Press P, or click here, to go on.</source>
        <translation>Pause

Appuyez sur P ou cliquez ici pour reprendre.</translation>
    </message>
    <message>
        <source>Board, paused</source>
        <translation>Plateau, en pause</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Name                  Total      Available</source>
        <translation>Nom                    Total      Libres</translation>
    </message>
    <message>
        <source>Numbers are Total / Displayed for each row &amp; column</source>
        <translation>Les nombres : total / placés, pour chaque ligne et colonne</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Skerrow developers   %1</source>
        <translation>Copyright © 2026 Les développeurs de Skerrow   %1</translation>
    </message>
    <message>
        <source>Show unavailable squares. </source>
        <translation>Montrer les cases exclues. </translation>
    </message>
    <message>
        <source>Reload selected case</source>
        <translation>Recharger la grille</translation>
    </message>
    <message>
        <source>Sample pruzzles</source>
        <translation>Grilles d&apos;exemple</translation>
    </message>
    <message>
        <source>Case 1</source>
        <translation>Grille 1</translation>
    </message>
    <message>
        <source>Case 2</source>
        <translation>Grille 2</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Display solution (longer for each click)</source>
        <translation>Afficher la solution (plus longtemps à chaque clic)</translation>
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
        <translation>Les grilles sont adaptées d&apos;un recueil publié de jeux de logique. Des dix grilles de ce genre qu&apos;il contient, deux (les numéros 202 et 229) sont reprises ici en exemple ; choisissez-en une avec les boutons ci-dessous.

Le jeu s&apos;inspire de la bataille navale. Votre tâche est de trouver les navires cachés dans la grille : un porte-avions, deux cuirassés, trois croiseurs et quatre torpilleurs. Quelques segments sont déjà donnés. Les nombres à côté des lignes et au-dessus des colonnes indiquent combien de cases sont occupées une fois la grille résolue, et combien le sont maintenant. Ils sont d&apos;abord noirs, verts quand une ligne ou une colonne a le bon nombre de segments, et rouges quand elle en a trop.

Les navires sont placés horizontalement ou verticalement, mais deux navires ou segments de navires ne sont jamais sur des cases voisines – ni horizontalement, ni verticalement, ni en diagonale.

Cliquez sur une case libre pour voir la liste des navires qui peuvent y commencer. Choisissez-en un pour l&apos;y placer. Double-cliquez sur un navire placé pour le retirer.

La case à cocher ci-dessous montre ou cache les cases qui ne peuvent recevoir aucun segment. Elles sont trouvées avec la logique que vous appliqueriez avec un crayon et du papier : les segments placés n&apos;ont pas de voisins, et aucune ligne ni colonne ne peut contenir plus de segments que son nombre.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>the fleet %1 does not fit on a %2 x %3 board without ships touching</source>
        <translation>la flotte %1 ne tient pas sur un plateau de %2 x %3 sans que des navires se touchent</translation>
    </message>
    <message>
        <source>the fleet %1 found no room on a %2 x %3 board in %4 tries: it may not fit without ships touching</source>
        <translation>la flotte %1 n&apos;a pas trouvé de place sur un plateau de %2 x %3 en %4 essais : elle ne tient peut-être pas sans que des navires se touchent</translation>
    </message>
    <message>
        <source>no %1 after %2 attempts: the grade may be out of reach of this fleet on this board</source>
        <translation>pas de grille %1 après %2 essais : le niveau est peut-être hors de portée de cette flotte sur ce plateau</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Essais</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;p&gt;Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns say how many ship parts each line holds. Ships lie across or down and never touch, not even at a corner. A given part must be covered by a ship&apos;s part of that shape; given water stays empty.&lt;/p&gt;&lt;p&gt;Other puzzles have boards of 6 to 15 squares each way and fleets of their own, listed above the board, the five-square Dreadnought among them. A line whose total the puzzle does not tell shows &quot;?&quot; and the parts it holds.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; click a square to choose a ship that starts there and runs right or down; double-click a ship to take it off again; right-click a square to note in pencil that it is water, then a ship part, then nothing again.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On the board&lt;/b&gt;, which has the keys from the start (Tab goes on to the other controls): the arrow keys move the cursor square, Home and End go to the ends of its row; Enter or Space opens the ship menu there (Escape closes it); Delete or Backspace takes its ship off; W notes water, S a ship part, 0 nothing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Keys:&lt;/b&gt; H gives a hint a rung at a time: where to look, then the reasoning, then what it decides; Shift+H writes what the hint shown decides in pencil; P pauses the game and hides the board, and P again goes on; Ctrl+N makes a new puzzle of the grade chosen last, on a board of the size you play; Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again; Ctrl+O opens a puzzle file, Ctrl+S saves the puzzle to one, Ctrl+P prints it or a set of new ones; Ctrl++ and Ctrl+- make the board larger and smaller, Ctrl+0 gives it its actual size; Ctrl+Q quits.&lt;/p&gt;&lt;p&gt;The game is kept as you play, its time too: start Skerrow again and it goes on where you left it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dix navires se cachent sur le plateau : un porte-avions de quatre cases, deux cuirassés de trois, trois croiseurs de deux et quatre torpilleurs d&apos;une. Les nombres à côté des lignes et au-dessus des colonnes disent combien de segments de navire chaque rangée contient. Les navires sont placés horizontalement ou verticalement et ne se touchent jamais, pas même par un coin. Un segment donné doit être couvert par un segment de navire de cette forme ; l&apos;eau donnée reste vide.&lt;/p&gt;&lt;p&gt;D&apos;autres grilles ont des plateaux de 6 à 15 cases dans chaque sens et leurs propres flottes, listées au-dessus du plateau, dont le dreadnought de cinq cases. Une rangée dont la grille ne dit pas le total affiche « ? » et les segments qu&apos;elle contient.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Souris :&lt;/b&gt; cliquez sur une case pour choisir un navire qui y commence et s&apos;étend vers la droite ou vers le bas ; double-cliquez sur un navire pour le retirer ; un clic droit sur une case note au crayon qu&apos;elle est de l&apos;eau, puis un segment de navire, puis plus rien.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sur le plateau&lt;/b&gt;, qui reçoit les touches dès le départ (Tab passe aux autres commandes) : les flèches déplacent la case du curseur, Début et Fin vont aux bouts de sa ligne ; Entrée ou Espace ouvre le menu des navires (Échap le ferme) ; Suppr ou Retour arrière retire son navire ; W note de l&apos;eau, S un segment de navire, 0 rien.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Touches :&lt;/b&gt; H donne un indice un échelon à la fois : où regarder, puis le raisonnement, puis ce qu&apos;il décide ; Maj+H écrit au crayon ce que décide l&apos;indice affiché ; P met la partie en pause et cache le plateau, P à nouveau la reprend ; Ctrl+N crée une nouvelle grille du dernier niveau choisi, sur un plateau de la taille que vous jouez ; Ctrl+Z annule le dernier coup, Ctrl+Maj+Z ou Ctrl+Y le rétablit ; Ctrl+O ouvre un fichier de grille, Ctrl+S y enregistre la grille, Ctrl+P l&apos;imprime, elle ou une série de nouvelles ; Ctrl++ et Ctrl+- agrandissent et réduisent le plateau, Ctrl+0 lui rend sa taille réelle ; Ctrl+Q quitte.&lt;/p&gt;&lt;p&gt;La partie est gardée pendant que vous jouez, son temps aussi : relancez Skerrow et elle reprend là où vous l&apos;avez laissée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About Skerrow</source>
        <translation>À propos de Skerrow</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Battleship solitaire on boards of 6 × 6 to 15 × 15.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Skerrow developers.&lt;br&gt;Free software under the MIT licence.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1 %2&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bataille navale en solitaire sur des plateaux de 6 × 6 à 15 × 15.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Les développeurs de Skerrow.&lt;br&gt;Logiciel libre sous licence MIT.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Hint trail</name>
    <message>
        <source>the board shows a ship part at %1, where it decided water</source>
        <translation>le plateau montre un segment de navire en %1, où il concluait à de l&apos;eau</translation>
    </message>
    <message>
        <source>a ship part is noted at %1, where it decided water</source>
        <translation>un segment de navire est noté en %1, où il concluait à de l&apos;eau</translation>
    </message>
    <message>
        <source>the board shows %1 as water, where it decided a ship part</source>
        <translation>le plateau montre %1 en eau, où il concluait à un segment de navire</translation>
    </message>
    <message>
        <source>water is noted at %1, where it decided a ship part</source>
        <translation>de l&apos;eau est notée en %1, où il concluait à un segment de navire</translation>
    </message>
    <message>
        <source>the ship on the board at %1 is not the part it decided there</source>
        <translation>le navire en %1 n&apos;est pas le segment qu&apos;il y concluait</translation>
    </message>
    <message>
        <source>hint %1</source>
        <translation>l&apos;indice %1</translation>
    </message>
    <message>
        <source>hints %1</source>
        <translation>les indices %1</translation>
    </message>
    <message>
        <source>the board goes against what it would conclude</source>
        <translation>le plateau contredit ce qu&apos;il conclurait</translation>
    </message>
    <message>
        <source>it reasoned from a ship at %1 that is no longer on the board</source>
        <translation>il partait d&apos;un navire en %1 qui n&apos;est plus sur le plateau</translation>
    </message>
    <message>
        <source>Hint %1 is dropped: %2.</source>
        <translation>L&apos;indice %1 est retiré : %2.</translation>
    </message>
    <message>
        <source>Hint %1 (%2) is dropped: %3.</source>
        <translation>L&apos;indice %1 (%2) est retiré : %3.</translation>
    </message>
    <message>
        <source>With it go %1, built on it.</source>
        <translation>Avec lui partent %1, qui s&apos;appuient dessus.</translation>
    </message>
    <message>
        <source>With them go %1, built on them.</source>
        <translation>Avec eux partent %1, qui s&apos;appuient dessus.</translation>
    </message>
</context>
<context>
    <name>Kept collection</name>
    <message>
        <source>the kept collection ends before its last line</source>
        <translation>le recueil gardé s&apos;arrête avant sa dernière ligne</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no grade</source>
        <translation>&apos;%1&apos; n&apos;est pas un niveau</translation>
    </message>
    <message>
        <source>a puzzle without a name</source>
        <translation>une grille sans nom</translation>
    </message>
    <message>
        <source>this is no kept Skerrow collection</source>
        <translation>ce n&apos;est pas un recueil gardé par Skerrow</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no version</source>
        <translation>&apos;%1&apos; n&apos;est pas une version</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no puzzle</source>
        <translation>&apos;%1&apos; n&apos;est pas une grille</translation>
    </message>
    <message>
        <source>more than the %1 puzzles a collection holds</source>
        <translation>plus que les %1 grilles que contient un recueil</translation>
    </message>
    <message>
        <source>a collection without puzzles</source>
        <translation>un recueil sans grilles</translation>
    </message>
    <message>
        <source>a collection holds at most %1 puzzles, and this one %2</source>
        <translation>un recueil contient au plus %1 grilles, et celui-ci %2</translation>
    </message>
</context>
<context>
    <name>Kept game</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number from %2 to %3</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time in seconds</source>
        <translation>&apos;%1&apos; n&apos;est pas une durée en secondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no square</source>
        <translation>&apos;%1&apos; ne désigne aucune case</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no move</source>
        <translation>&apos;%1&apos; n&apos;est pas un coup</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pencil note</source>
        <translation>&apos;%1&apos; n&apos;est pas une note au crayon</translation>
    </message>
    <message>
        <source>no puzzle %1</source>
        <translation>pas de grille %1</translation>
    </message>
    <message>
        <source>a removal is no part of a position</source>
        <translation>un retrait ne fait pas partie d&apos;une position</translation>
    </message>
    <message>
        <source>puzzle %1: %2</source>
        <translation>grille %1 : %2</translation>
    </message>
    <message>
        <source>puzzle %1 twice</source>
        <translation>grille %1 deux fois</translation>
    </message>
    <message>
        <source>no puzzle %1 before its %2</source>
        <translation>pas de grille %1 avant sa ligne %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no ship of a solution</source>
        <translation>&apos;%1&apos; n&apos;est pas un navire d&apos;une solution</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>&apos;%1&apos; attendu</translation>
    </message>
    <message>
        <source>more on the line than the clock</source>
        <translation>plus que l&apos;horloge sur la ligne</translation>
    </message>
    <message>
        <source>notes without the notes they take back</source>
        <translation>des notes sans les notes qu&apos;elles annulent</translation>
    </message>
    <message>
        <source>notes that do not take back one another</source>
        <translation>des notes qui ne s&apos;annulent pas l&apos;une l&apos;autre</translation>
    </message>
    <message>
        <source>the kept game ends before its last line</source>
        <translation>la partie gardée s&apos;arrête avant sa dernière ligne</translation>
    </message>
    <message>
        <source>a load without the position after it</source>
        <translation>un chargement sans la position qui le suit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no step</source>
        <translation>&apos;%1&apos; n&apos;est pas un coup</translation>
    </message>
    <message>
        <source>more on the line than its step</source>
        <translation>plus que son coup sur la ligne</translation>
    </message>
    <message>
        <source>something after the last line</source>
        <translation>quelque chose après la dernière ligne</translation>
    </message>
    <message>
        <source>this is no kept Skerrow game</source>
        <translation>ce n&apos;est pas une partie gardée par Skerrow</translation>
    </message>
    <message>
        <source>kept by a newer Skerrow (format %1)</source>
        <translation>gardé par un Skerrow plus récent (format %1)</translation>
    </message>
    <message>
        <source>%1 steps done of %2</source>
        <translation>%1 coups faits sur %2</translation>
    </message>
    <message>
        <source>the position on the board does not fit its puzzle: %1</source>
        <translation>la position sur le plateau ne convient pas à sa grille : %1</translation>
    </message>
    <message>
        <source>the solution kept for %1 is wrong: %2</source>
        <translation>la solution gardée pour %1 est fausse : %2</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 does not lead where it led before</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 ne mène pas là où il menait avant</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 does not take back what it did</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 n&apos;annule pas ce qu&apos;il a fait</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be made again (%3)</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 ne peut pas être refait (%3)</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be taken back (%3)</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 ne peut pas être annulé (%3)</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be made again</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 ne peut pas être refait</translation>
    </message>
    <message>
        <source>the history cannot be replayed: step %1 of %2 cannot be taken back</source>
        <translation>l&apos;historique ne peut pas être rejoué : le coup %1 sur %2 ne peut pas être annulé</translation>
    </message>
    <message>
        <source>&quot;Show me&quot; pressed %1 times, more than the %2 a game counts</source>
        <translation>« Montre-moi » pressé %1 fois, plus que les %2 que compte une partie</translation>
    </message>
</context>
<context>
    <name>Kept progress</name>
    <message>
        <source>the kept progress ends before its last line</source>
        <translation>la progression gardée s&apos;arrête avant sa dernière ligne</translation>
    </message>
    <message>
        <source>the position kept here: %1</source>
        <translation>la position gardée ici : %1</translation>
    </message>
    <message>
        <source>the position kept here has a history, which only the kept game has</source>
        <translation>la position gardée ici a un historique, que seule la partie gardée a</translation>
    </message>
    <message>
        <source>this is no kept Skerrow progress</source>
        <translation>ce n&apos;est pas une progression gardée par Skerrow</translation>
    </message>
    <message>
        <source>more than the %1 positions kept</source>
        <translation>plus que les %1 positions gardées</translation>
    </message>
    <message>
        <source>two positions kept for %1</source>
        <translation>deux positions gardées pour %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Show &amp;timer</source>
        <translation>Afficher le &amp;chronomètre</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>New Easy puzzle</source>
        <translation>Nouvelle grille facile</translation>
    </message>
    <message>
        <source>New Medium puzzle</source>
        <translation>Nouvelle grille moyenne</translation>
    </message>
    <message>
        <source>New Hard puzzle</source>
        <translation>Nouvelle grille difficile</translation>
    </message>
    <message>
        <source>New Expert puzzle</source>
        <translation>Nouvelle grille expert</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show line status with &amp;marks</source>
        <translation>État des lignes et colonnes par des &amp;marques</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Taille r&amp;éelle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Skerrow</source>
        <translation>À &amp;propos de Skerrow</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New puzzle…</source>
        <translation>&amp;Nouvelle grille…</translation>
    </message>
    <message>
        <source>&amp;Daily puzzle</source>
        <translation>Grille du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Restart puzzle</source>
        <translation>Reco&amp;mmencer la grille</translation>
    </message>
    <message>
        <source>&amp;Open puzzle…</source>
        <translation>&amp;Ouvrir une grille…</translation>
    </message>
    <message>
        <source>&amp;Save puzzle as…</source>
        <translation>Enre&amp;gistrer la grille sous…</translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation>Copier le co&amp;de de la grille</translation>
    </message>
    <message>
        <source>&amp;Paste puzzle code</source>
        <translation>Co&amp;ller le code de la grille</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>Pr&amp;int…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>E&amp;xporter en PDF…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>&amp;Apply hint</source>
        <translation>&amp;Appliquer l&apos;indice</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <translation>Erreur d&apos;exécution : %1</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Keep up the good work and you will soon make Admiral!</source>
        <translation>Continuez ainsi et vous serez bientôt amiral !</translation>
    </message>
    <message>
        <source>Can&apos;t place %1 #%2 at(%3,%4} in dir, %5<byte value="xd"/>Check program</source>
        <translation>Impossible de placer %1 n° %2 en (%3,%4) dans la direction %5<byte value="xd"/>Vérifiez le programme</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
</context>
<context>
    <name>New puzzle dialog</name>
    <message>
        <source>New puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>across,</source>
        <translation>de large,</translation>
    </message>
    <message>
        <source>down</source>
        <translation>de haut</translation>
    </message>
    <message>
        <source>&amp;Usual for the size</source>
        <translation>&amp;Habituelle pour la taille</translation>
    </message>
    <message>
        <source>My &amp;own:</source>
        <translation>La &amp;mienne :</translation>
    </message>
    <message>
        <source>Ships of 1 square</source>
        <translation>Navires d&apos;une case</translation>
    </message>
    <message>
        <source>Ships of %1 squares</source>
        <translation>Navires de %1 cases</translation>
    </message>
    <message>
        <source>Ships of 1, 2, 3, 4 and 5 squares:</source>
        <translation>Navires de 1, 2, 3, 4 et 5 cases :</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau :</translation>
    </message>
    <message>
        <source>Fleet:</source>
        <translation>Flotte :</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>No puzzle: %1.</source>
        <translation>Pas de grille : %1.</translation>
    </message>
</context>
<context>
    <name>Print dialog</name>
    <message>
        <source>This &amp;puzzle: %1</source>
        <translation>Cette &amp;grille : %1</translation>
    </message>
    <message>
        <source>&amp;New puzzles:</source>
        <translation>&amp;Nouvelles grilles :</translation>
    </message>
    <message>
        <source>&amp;Solutions on the last pages</source>
        <translation>&amp;Solutions sur les dernières pages</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Combien</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Puzzles on a p&amp;age:</source>
        <translation>Grilles par p&amp;age :</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pier :</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Pre&amp;view…</source>
        <translation>&amp;Aperçu…</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Skerrow puzzles</source>
        <translation>Grilles Skerrow</translation>
    </message>
</context>
<context>
    <name>Printed pages</name>
    <message>
        <source>Skerrow puzzles</source>
        <translation>Grilles Skerrow</translation>
    </message>
    <message>
        <source>Solutions not settled</source>
        <translation>Solutions non établies</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>More than one solution</source>
        <translation>Plus d&apos;une solution</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>%1: more than one solution; &quot;Show me&quot; shows one of them</source>
        <translation>%1 : plus d&apos;une solution ; « Montre-moi » en montre une</translation>
    </message>
    <message>
        <source>%1: harder than Expert, it needs trial and error</source>
        <translation>%1 : plus dure qu&apos;Expert, elle demande des essais</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>there is no puzzle</source>
        <translation>il n&apos;y a pas de grille</translation>
    </message>
    <message>
        <source>the puzzle is undecided: the solver gave up before it could tell how many solutions it has</source>
        <translation>la grille est indécise : le solveur a abandonné avant de savoir combien de solutions elle a</translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation>la grille n&apos;a pas de solution</translation>
    </message>
    <message>
        <source>there is no puzzle to load</source>
        <translation>il n&apos;y a aucune grille à charger</translation>
    </message>
    <message>
        <source>%1 square</source>
        <translation>%1 case</translation>
    </message>
    <message>
        <source>%1 squares</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>%1 ship</source>
        <translation>%1 navire</translation>
    </message>
    <message>
        <source>%1 ships</source>
        <translation>%1 navires</translation>
    </message>
    <message>
        <source>the board is %1 squares wide; boards are %2 to %3 squares wide</source>
        <translation>le plateau fait %1 cases de large ; les plateaux font %2 à %3 cases de large</translation>
    </message>
    <message>
        <source>the board is %1 squares high; boards are %2 to %3 squares high</source>
        <translation>le plateau fait %1 cases de haut ; les plateaux font %2 à %3 cases de haut</translation>
    </message>
    <message>
        <source>the fleet has no ships</source>
        <translation>la flotte n&apos;a aucun navire</translation>
    </message>
    <message>
        <source>a ship of %1 squares; ships are 1 to %2 squares long</source>
        <translation>un navire de %1 cases ; les navires font 1 à %2 cases de long</translation>
    </message>
    <message>
        <source>a fleet of %1 and %2 cannot fit on a %3 x %4 board without ships touching</source>
        <translation>une flotte de %1 et %2 ne tient pas sur un plateau de %3 x %4 sans que des navires se touchent</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 total</translation>
    </message>
    <message>
        <source>%1 totals</source>
        <translation>%1 totaux</translation>
    </message>
    <message>
        <source>%1 for the %2 columns</source>
        <translation>%1 pour les %2 colonnes</translation>
    </message>
    <message>
        <source>%1 for the %2 rows</source>
        <translation>%1 pour les %2 lignes</translation>
    </message>
    <message>
        <source>column %1 has a total of %2, but %3</source>
        <translation>la colonne %1 a un total de %2, mais %3</translation>
    </message>
    <message>
        <source>row %1 has a total of %2, but %3</source>
        <translation>la ligne %1 a un total de %2, mais %3</translation>
    </message>
    <message>
        <source>the column totals add up to %1, but the fleet has %2</source>
        <translation>les totaux des colonnes font %1, mais la flotte a %2</translation>
    </message>
    <message>
        <source>the row totals add up to %1, but the fleet has %2</source>
        <translation>les totaux des lignes font %1, mais la flotte a %2</translation>
    </message>
    <message>
        <source>the given at %1 is off the %2 x %3 board</source>
        <translation>la case donnée en %1 est hors du plateau de %2 x %3</translation>
    </message>
    <message>
        <source>the given at %1 shows nothing</source>
        <translation>la case donnée en %1 ne montre rien</translation>
    </message>
    <message>
        <source>two givens on the square %1</source>
        <translation>deux cases données sur la case %1</translation>
    </message>
    <message>
        <source>the solution has %1 for a fleet of %2</source>
        <translation>la solution a %1 pour une flotte de %2</translation>
    </message>
    <message>
        <source>the solution&apos;s ship %1 (%2) has no direction that fits its length</source>
        <translation>le navire %1 de la solution (%2) n&apos;a pas de direction qui convienne à sa longueur</translation>
    </message>
    <message>
        <source>the solution&apos;s ship %1 (%2) from %3 leaves the board</source>
        <translation>le navire %1 de la solution (%2) partant de %3 sort du plateau</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>ships %1 and %2 overlap at %3</source>
        <translation>les navires %1 et %2 se chevauchent en %3</translation>
    </message>
    <message>
        <source>row %1 holds %2 parts, not %3</source>
        <translation>la ligne %1 contient %2 segments, pas %3</translation>
    </message>
    <message>
        <source>column %1 holds %2 parts, not %3</source>
        <translation>la colonne %1 contient %2 segments, pas %3</translation>
    </message>
    <message>
        <source>ships %1 and %2 touch</source>
        <translation>les navires %1 et %2 se touchent</translation>
    </message>
    <message>
        <source>the water given at %1 is under a ship</source>
        <translation>l&apos;eau donnée en %1 est sous un navire</translation>
    </message>
    <message>
        <source>the given at %1 is not covered by a part of its kind</source>
        <translation>la case donnée en %1 n&apos;est pas couverte par un segment de son genre</translation>
    </message>
</context>
<context>
    <name>Puzzle code</name>
    <message>
        <source>a generated puzzle with a fleet of its own is passed on by its code, not by its name</source>
        <translation>une grille générée avec sa propre flotte se transmet par son code, pas par son nom</translation>
    </message>
    <message>
        <source>neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a generated puzzle&apos;s name (like Hard #48213), nor a puzz.link URL or a Boats game ID</source>
        <translation>ni un code de grille (comme 10x10:2423201141/5112030512/tTzkM), ni le nom d&apos;une grille générée (comme Hard #48213), ni une URL puzz.link ou un ID de partie Boats</translation>
    </message>
    <message>
        <source>the board&apos;s width is missing at character %1; a code starts with the size, like 10x10</source>
        <translation>la largeur du plateau manque au caractère %1 ; un code commence par la taille, comme 10x10</translation>
    </message>
    <message>
        <source>the board&apos;s height is missing at character %1; a code starts with the size, like 10x10</source>
        <translation>la hauteur du plateau manque au caractère %1 ; un code commence par la taille, comme 10x10</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a ship length of 1 to %3</source>
        <translation>%1 au caractère %2 n&apos;est pas une longueur de navire de 1 à %3</translation>
    </message>
    <message>
        <source>the fleet names no ships at character %1</source>
        <translation>la flotte ne nomme aucun navire au caractère %1</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are 0-9, a-f for 10-15, or &apos;-&apos;</source>
        <translation>%1 au caractère %2 n&apos;est pas un total : les totaux sont 0-9, a-f pour 10-15, ou &apos;-&apos;</translation>
    </message>
    <message>
        <source>%1 column totals for a board %2 squares wide</source>
        <translation>%1 totaux de colonnes pour un plateau de %2 cases de large</translation>
    </message>
    <message>
        <source>%1 row totals for a board %2 squares high</source>
        <translation>%1 totaux de lignes pour un plateau de %2 cases de haut</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares</source>
        <translation>%1 au caractère %2 n&apos;est pas une case donnée : les cases données sont W O L R T B M S, et a-z pour 1 à 26 cases indéterminées</translation>
    </message>
    <message>
        <source>the givens run past the board&apos;s %1 squares at character %2</source>
        <translation>les cases données dépassent les %1 cases du plateau au caractère %2</translation>
    </message>
    <message>
        <source>the code is empty</source>
        <translation>le code est vide</translation>
    </message>
    <message>
        <source>&apos;x&apos; expected at character %1, between the board&apos;s width and height, like 10x10</source>
        <translation>&apos;x&apos; attendu au caractère %1, entre la largeur et la hauteur du plateau, comme 10x10</translation>
    </message>
    <message>
        <source>&apos;:&apos; expected at character %1, after the board&apos;s size</source>
        <translation>&apos;:&apos; attendu au caractère %1, après la taille du plateau</translation>
    </message>
    <message>
        <source>the row totals are missing at character %1</source>
        <translation>les totaux des lignes manquent au caractère %1</translation>
    </message>
</context>
<context>
    <name>Puzzle formats</name>
    <message>
        <source>a board %1 squares wide; boards are %2 to %3 squares wide</source>
        <translation>un plateau de %1 cases de large ; les plateaux font %2 à %3 cases de large</translation>
    </message>
    <message>
        <source>a board %1 squares high; boards are %2 to %3 squares high</source>
        <translation>un plateau de %1 cases de haut ; les plateaux font %2 à %3 cases de haut</translation>
    </message>
    <message>
        <source>neither a puzzle code, a puzz.link URL nor a Boats game ID: in a list of one-line puzzles each line holds one</source>
        <translation>ni un code de grille, ni une URL puzz.link, ni un ID de partie Boats : dans une liste de grilles d&apos;une ligne, chaque ligne en contient une</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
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
        <translation>les années vont de 0001 à 9999</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>il n&apos;y a pas de mois %1</translation>
    </message>
    <message>
        <source>%1 %2 has %3 days</source>
        <translation>%1 %2 compte %3 jours</translation>
    </message>
    <message>
        <source>daily puzzles are Easy, Medium, Hard or Expert, not &apos;%1&apos;</source>
        <translation>les grilles du jour sont Easy, Medium, Hard ou Expert, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a daily puzzle&apos;s name ends in its date, like Daily Medium 2026-12-24</source>
        <translation>le nom d&apos;une grille du jour finit par sa date, comme Daily Medium 2026-12-24</translation>
    </message>
    <message>
        <source>a generated puzzle&apos;s board is %1 to %2 squares wide and high, not %3</source>
        <translation>le plateau d&apos;une grille générée fait %1 à %2 cases de large et de haut, pas %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date written YYYY-MM-DD, like 2026-12-24</source>
        <translation>&apos;%1&apos; n&apos;est pas une date écrite AAAA-MM-JJ, comme 2026-12-24</translation>
    </message>
    <message>
        <source>%1 is not a day: %2</source>
        <translation>%1 n&apos;est pas un jour : %2</translation>
    </message>
</context>
<context>
    <name>Puzzle source</name>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>game ID</source>
        <translation>ID de partie</translation>
    </message>
</context>
<context>
    <name>Puzzle text</name>
    <message>
        <source>a line that starts with a letter must be a header, &apos;key: value&apos;</source>
        <translation>une ligne qui commence par une lettre doit être un en-tête, &apos;key: value&apos;</translation>
    </message>
    <message>
        <source>a second name line</source>
        <translation>une deuxième ligne de nom</translation>
    </message>
    <message>
        <source>a second fleet line</source>
        <translation>une deuxième ligne de flotte</translation>
    </message>
    <message>
        <source>the fleet&apos;s %1 is not a ship length of 1 to %2 squares</source>
        <translation>%1 de la flotte n&apos;est pas une longueur de navire de 1 à %2 cases</translation>
    </message>
    <message>
        <source>word of %1 characters</source>
        <translation>le mot de %1 caractères</translation>
    </message>
    <message>
        <source>the fleet line names no ships</source>
        <translation>la ligne de flotte ne nomme aucun navire</translation>
    </message>
    <message>
        <source>of %1 characters</source>
        <translation>de %1 caractères</translation>
    </message>
    <message>
        <source>the column total %1 is not a total: a total is a number of squares, or &apos;-&apos; when not told, and totals are separated by spaces</source>
        <translation>le total de colonne %1 n&apos;est pas un total : un total est un nombre de cases, ou &apos;-&apos; s&apos;il n&apos;est pas donné, et les totaux sont séparés par des espaces</translation>
    </message>
    <message>
        <source>row %1&apos;s total %2 is not a total: a total is a number of squares, or &apos;-&apos; when not told, and totals are separated by spaces</source>
        <translation>le total %2 de la ligne %1 n&apos;est pas un total : un total est un nombre de cases, ou &apos;-&apos; s&apos;il n&apos;est pas donné, et les totaux sont séparés par des espaces</translation>
    </message>
    <message>
        <source>%1 column totals; a board is %2 to %3 squares wide</source>
        <translation>%1 totaux de colonnes ; un plateau fait %2 à %3 cases de large</translation>
    </message>
    <message>
        <source>a %1th row; a board is %2 to %3 squares high</source>
        <translation>une %1e ligne ; un plateau fait %2 à %3 cases de haut</translation>
    </message>
    <message>
        <source>row %1 starts with %2, not with its total</source>
        <translation>la ligne %1 commence par %2, pas par son total</translation>
    </message>
    <message>
        <source>row %1: %2 is not a square; squares are . ~ o &lt; &gt; ^ v + *</source>
        <translation>ligne %1 : %2 n&apos;est pas une case ; les cases sont . ~ o &lt; &gt; ^ v + *</translation>
    </message>
    <message>
        <source>row %1 has %2 square for the %3 columns</source>
        <translation>la ligne %1 a %2 case pour les %3 colonnes</translation>
    </message>
    <message>
        <source>row %1 has %2 squares for the %3 columns</source>
        <translation>la ligne %1 a %2 cases pour les %3 colonnes</translation>
    </message>
    <message>
        <source>a header line among the rows; a blank line must separate two puzzles</source>
        <translation>un en-tête parmi les lignes ; une ligne vide doit séparer deux grilles</translation>
    </message>
    <message>
        <source>header lines without a puzzle: the column totals and the rows are missing</source>
        <translation>des en-têtes sans grille : les totaux des colonnes et les lignes manquent</translation>
    </message>
    <message>
        <source>no rows under the column totals</source>
        <translation>aucune ligne sous les totaux des colonnes</translation>
    </message>
    <message>
        <source>no puzzle: the text is empty</source>
        <translation>aucune grille : le texte est vide</translation>
    </message>
    <message>
        <source>no puzzle, only comments</source>
        <translation>aucune grille, rien que des commentaires</translation>
    </message>
    <message>
        <source>%1 in column %2: this is binary data, not puzzle text</source>
        <translation>%1 en colonne %2 : ce sont des données binaires, pas un texte de grille</translation>
    </message>
    <message>
        <source>a line longer than %1 characters: this is not puzzle text</source>
        <translation>une ligne de plus de %1 caractères : ce n&apos;est pas un texte de grille</translation>
    </message>
    <message>
        <source>more than %1 MB, far larger than any file of puzzles</source>
        <translation>plus de %1 Mo, bien plus que tout fichier de grilles</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is %1, not a file of puzzles</source>
        <translation>est %1, pas un fichier de grilles</translation>
    </message>
    <message>
        <source>%1 bytes, far larger than any file of puzzles (%2 MB at most)</source>
        <translation>%1 octets, bien plus que tout fichier de grilles (%2 Mo au plus)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>Reasoning</name>
    <message>
        <source>%1 is ship</source>
        <translation>%1 est occupée</translation>
    </message>
    <message>
        <source>%1 is water</source>
        <translation>%1 est de l&apos;eau</translation>
    </message>
    <message>
        <source>%1 are ship</source>
        <translation>%1 sont occupées</translation>
    </message>
    <message>
        <source>%1 are water</source>
        <translation>%1 sont de l&apos;eau</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>la ligne</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>la colonne</translation>
    </message>
    <message>
        <source>without any one of them</source>
        <translation>sans l&apos;une de ces cases</translation>
    </message>
    <message>
        <source>without it</source>
        <translation>sans cette case</translation>
    </message>
    <message>
        <source>with a part on any of them</source>
        <translation>avec un segment sur l&apos;une de ces cases</translation>
    </message>
    <message>
        <source>with a part there</source>
        <translation>avec un segment sur cette case</translation>
    </message>
    <message>
        <source>%1 %2 could take none</source>
        <translation>%1, %2 ne pourrait en recevoir aucun</translation>
    </message>
    <message>
        <source>%1 %2 could take only %3</source>
        <translation>%1, %2 ne pourrait en recevoir que %3</translation>
    </message>
    <message>
        <source>%1 %2 would take at least %3, more than %4</source>
        <translation>%1, %2 en recevrait au moins %3, plus que %4</translation>
    </message>
    <message>
        <source>a part on any of them fits no ship %1 allows</source>
        <translation>un segment sur l&apos;une de ces cases n&apos;entre dans aucun navire que %1 permet</translation>
    </message>
    <message>
        <source>a part there fits no ship %1 allows</source>
        <translation>un segment sur cette case n&apos;entre dans aucun navire que %1 permet</translation>
    </message>
    <message>
        <source>no way %1 takes just %2</source>
        <translation>aucune façon %1 ne donne exactement %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has a total of 0, so all its squares are water.</source>
        <translation>%1 a un total de 0, donc toutes ses cases sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 already holds its %2, so its other squares are water.</source>
        <translation>%1 contient déjà son total de %2, donc ses autres cases sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship part and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 a besoin de %2 segment de navire de plus et n&apos;a plus que %2 case indéterminée, donc elle est occupée.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship part and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 a besoin de %2 segment de navire et n&apos;a que %2 case indéterminée, donc elle est occupée.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 a besoin de %2 segments de navire de plus et n&apos;a plus que %2 cases indéterminées, donc elles sont toutes occupées.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship parts and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 a besoin de %2 segments de navire et n&apos;a que %2 cases indéterminées, donc elles sont toutes occupées.</translation>
    </message>
    <message>
        <source>Ships never touch, not even at a corner, so the squares diagonal to the ship part at %1 are water.</source>
        <translation>Les navires ne se touchent jamais, pas même par un coin, donc les cases en diagonale du segment en %1 sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 is the west end of a ship, so its ship continues east into %2 and its other sides are water.</source>
        <translation>%1 est l&apos;extrémité ouest d&apos;un navire, donc son navire continue vers l&apos;est en %2 et ses autres côtés sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 is the east end of a ship, so its ship continues west into %2 and its other sides are water.</source>
        <translation>%1 est l&apos;extrémité est d&apos;un navire, donc son navire continue vers l&apos;ouest en %2 et ses autres côtés sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 is the north end of a ship, so its ship continues south into %2 and its other sides are water.</source>
        <translation>%1 est l&apos;extrémité nord d&apos;un navire, donc son navire continue vers le sud en %2 et ses autres côtés sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 is the south end of a ship, so its ship continues north into %2 and its other sides are water.</source>
        <translation>%1 est l&apos;extrémité sud d&apos;un navire, donc son navire continue vers le nord en %2 et ses autres côtés sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 is a one-square ship, so the squares around it, beside and diagonal, are water.</source>
        <translation>%1 est un navire d&apos;une case, donc les cases autour, à côté et en diagonale, sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 et %3 autres</translation>
    </message>
    <message>
        <source>%1 would be water</source>
        <translation>de l&apos;eau en %1</translation>
    </message>
    <message>
        <source>%1 would be ship</source>
        <translation>un navire en %1</translation>
    </message>
    <message>
        <source>%1 would be water and %2 ship</source>
        <translation>de l&apos;eau en %1 et un navire en %2</translation>
    </message>
    <message>
        <source>then, %1 steps on</source>
        <translation>puis, %1 étapes plus loin</translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %3. So %1 is water.</source>
        <translation>Supposons que %1 soit un segment de navire : alors %3. Donc %1 est de l&apos;eau.</translation>
    </message>
    <message>
        <source>Suppose %1 were a ship part: then %2, and %3. So %1 is water.</source>
        <translation>Supposons que %1 soit un segment de navire : on aurait alors %2, et %3. Donc %1 est de l&apos;eau.</translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %3. So %1 is ship.</source>
        <translation>Supposons que %1 soit de l&apos;eau : alors %3. Donc %1 est occupée.</translation>
    </message>
    <message>
        <source>Suppose %1 were water: then %2, and %3. So %1 is ship.</source>
        <translation>Supposons que %1 soit de l&apos;eau : on aurait alors %2, et %3. Donc %1 est occupée.</translation>
    </message>
    <message>
        <source>give %1 more than its %2</source>
        <translation>donner à %1 plus que son total de %2</translation>
    </message>
    <message>
        <source>leave %1 short of its %2</source>
        <translation>laisser %1 en dessous de son total de %2</translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so it is water.</source>
        <translation>Aucun navire restant ne passe sur %1, donc elle est de l&apos;eau.</translation>
    </message>
    <message>
        <source>No ship that is left fits over %1, so they are water.</source>
        <translation>Aucun navire restant ne passe sur %1, donc elles sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 (the water around the ship would take squares it needs)</source>
        <translation>%1 (l&apos;eau autour du navire prendrait des cases dont elle a besoin)</translation>
    </message>
    <message>
        <source>A ship over %1 would %2, so it is water.</source>
        <translation>Un navire sur %1 reviendrait à %2, donc elle est de l&apos;eau.</translation>
    </message>
    <message>
        <source>A ship over any of %1 would %2, so they are water.</source>
        <translation>Un navire sur l&apos;une des cases %1 reviendrait à %2, donc elles sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>The only place left for the %1 is %2, so it lies there.</source>
        <translation>La seule place restante pour le %1 est %2, donc il s&apos;y trouve.</translation>
    </message>
    <message>
        <source>The %1 ships of %2 squares left have just as many places, %3, so they lie there.</source>
        <translation>Les %1 navires de %2 cases restants ont exactement autant de places, %3, donc ils s&apos;y trouvent.</translation>
    </message>
    <message>
        <source>the part at %1</source>
        <translation>le segment en %1</translation>
    </message>
    <message>
        <source>the parts at %1</source>
        <translation>les segments en %1</translation>
    </message>
    <message>
        <source>Only one ship fits through %1, so it must %2.</source>
        <translation>Un seul navire passe par %1, donc il doit %2.</translation>
    </message>
    <message>
        <source>There are %1 ways to complete the ship through %2, and all of them %3.</source>
        <translation>Il y a %1 façons de compléter le navire passant par %2, et toutes %3.</translation>
    </message>
    <message>
        <source>The %1 left can go in %2 places, and all of them %3.</source>
        <translation>Le %1 restant peut se placer à %2 endroits, et tous %3.</translation>
    </message>
    <message>
        <source>Each %1 left can go in %2 places, and all of them %3.</source>
        <translation>Chaque %1 restant peut se placer à %2 endroits, et tous %3.</translation>
    </message>
    <message>
        <source>west</source>
        <translation>vers l&apos;ouest</translation>
    </message>
    <message>
        <source>east</source>
        <translation>vers l&apos;est</translation>
    </message>
    <message>
        <source>north</source>
        <translation>vers le nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>vers le sud</translation>
    </message>
    <message>
        <source>no %1 is</source>
        <translation>il ne reste aucun %1</translation>
    </message>
    <message>
        <source>no ship of %1 to %2 squares is</source>
        <translation>il ne reste aucun navire de %1 à %2 cases</translation>
    </message>
    <message>
        <source>a ship part to its west</source>
        <translation>un segment de navire à l&apos;ouest</translation>
    </message>
    <message>
        <source>a ship part to its east</source>
        <translation>un segment de navire à l&apos;est</translation>
    </message>
    <message>
        <source>a ship part to its north</source>
        <translation>un segment de navire au nord</translation>
    </message>
    <message>
        <source>a ship part to its south</source>
        <translation>un segment de navire au sud</translation>
    </message>
    <message>
        <source>water to its west</source>
        <translation>de l&apos;eau à l&apos;ouest</translation>
    </message>
    <message>
        <source>water to its east</source>
        <translation>de l&apos;eau à l&apos;est</translation>
    </message>
    <message>
        <source>water to its north</source>
        <translation>de l&apos;eau au nord</translation>
    </message>
    <message>
        <source>water to its south</source>
        <translation>de l&apos;eau au sud</translation>
    </message>
    <message>
        <source>the edge to its west</source>
        <translation>le bord à l&apos;ouest</translation>
    </message>
    <message>
        <source>the edge to its east</source>
        <translation>le bord à l&apos;est</translation>
    </message>
    <message>
        <source>the edge to its north</source>
        <translation>le bord au nord</translation>
    </message>
    <message>
        <source>the edge to its south</source>
        <translation>le bord au sud</translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs east-west through it.</source>
        <translation>Le segment du milieu en %1 a %2, donc son navire le traverse d&apos;est en ouest.</translation>
    </message>
    <message>
        <source>The middle part at %1 has %2, so its ship runs north-south through it.</source>
        <translation>Le segment du milieu en %1 a %2, donc son navire le traverse du nord au sud.</translation>
    </message>
    <message>
        <source>Every ship of the fleet is found, so the undecided squares are water.</source>
        <translation>Tous les navires de la flotte sont trouvés, donc les cases indéterminées sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>join the ships at %1 and %2 into one of %3 squares</source>
        <translation>joindre les navires en %1 et %2 en un seul de %3 cases</translation>
    </message>
    <message>
        <source>make the ship at %1 %2 squares long</source>
        <translation>rendre le navire en %1 long de %2 cases</translation>
    </message>
    <message>
        <source>A ship part at %1 would %2, longer than any ship left (%3), so it is water.</source>
        <translation>Un segment de navire en %1 reviendrait à %2, plus long que tout navire restant (%3), donc c&apos;est de l&apos;eau.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its row has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation>Le navire en %1 ne peut pas grandir : sa ligne a de la place pour %2 segments à cet endroit, et %3, donc il s&apos;arrête là.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot grow: its column has room for %2 parts there, and %3 left, so it ends here.</source>
        <translation>Le navire en %1 ne peut pas grandir : sa colonne a de la place pour %2 segments à cet endroit, et %3, donc il s&apos;arrête là.</translation>
    </message>
    <message>
        <source>The ship part at %1 has room for %2 parts across and %3 down, and %4 left, so it is a one-square ship and the squares beside it are water.</source>
        <translation>Le segment en %1 a de la place pour %2 segments en largeur et %3 en hauteur, et %4, donc c&apos;est un navire d&apos;une case et les cases à côté sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>the parts shown on it say so</source>
        <translation>les segments donnés sur lui l&apos;indiquent</translation>
    </message>
    <message>
        <source>the fleet has no %1</source>
        <translation>la flotte n&apos;a aucun %1</translation>
    </message>
    <message>
        <source>every %1 is found</source>
        <translation>chaque %1 est trouvé</translation>
    </message>
    <message>
        <source>The ship part at %1 cannot be a one-square ship (%2), and it can grow only %3, so %4 is ship.</source>
        <translation>Le segment en %1 ne peut pas être un navire d&apos;une case (%2), et il ne peut grandir que %3, donc %4 est occupée.</translation>
    </message>
    <message>
        <source>The ship at %1 cannot end as it is (%2), and it can grow only %3, so %4 is ship.</source>
        <translation>Le navire en %1 ne peut pas s&apos;arrêter tel quel (%2), et il ne peut grandir que %3, donc %4 est occupée.</translation>
    </message>
    <message>
        <source>Every one-square ship is found, so a square with water or the edge on all four sides is water.</source>
        <translation>Tous les navires d&apos;une case sont trouvés, donc une case bordée d&apos;eau ou du bord sur ses quatre côtés est de l&apos;eau.</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>%1 ship part</source>
        <translation>%1 segment de navire</translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation>%1 segments de navire</translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation>navire d&apos;une case</translation>
    </message>
    <message>
        <source>ship of %1 squares</source>
        <translation>navire de %1 cases</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>nothing would be wrong</source>
        <translation>rien ne serait faux</translation>
    </message>
    <message>
        <source>%1 would have to be both ship and water</source>
        <translation>%1 devrait être à la fois occupée et de l&apos;eau</translation>
    </message>
    <message>
        <source>%1 would hold more than its %2</source>
        <translation>%1 contiendrait plus que son total de %2</translation>
    </message>
    <message>
        <source>%1 could no longer reach its %2</source>
        <translation>%1 ne pourrait plus atteindre son total de %2</translation>
    </message>
    <message>
        <source>the ship parts at %1 and %2 would touch</source>
        <translation>les segments en %1 et %2 se toucheraient</translation>
    </message>
    <message>
        <source>the part shown at %1 could not be completed</source>
        <translation>le segment donné en %1 ne pourrait pas être complété</translation>
    </message>
    <message>
        <source>there would be more than the fleet&apos;s %1</source>
        <translation>il y aurait plus que le total de la flotte, %1</translation>
    </message>
    <message>
        <source>the ship from %1 would be %2 squares long, longer than any ship</source>
        <translation>le navire partant de %1 ferait %2 cases, plus que tout navire</translation>
    </message>
    <message>
        <source>there would be one %1 more than the fleet has</source>
        <translation>il y aurait un %1 de plus que n&apos;en a la flotte</translation>
    </message>
    <message>
        <source>no ship left could hold the part at %1</source>
        <translation>aucun navire restant ne pourrait contenir le segment en %1</translation>
    </message>
    <message>
        <source>the ships of %1 squares left would not all fit</source>
        <translation>les navires de %1 cases restants ne tiendraient pas tous</translation>
    </message>
    <message>
        <source>%1 could not take its parts in any way</source>
        <translation>%1 ne pourrait recevoir ses segments d&apos;aucune façon</translation>
    </message>
    <message>
        <source>a %1 would be missing</source>
        <translation>il manquerait un %1</translation>
    </message>
    <message>
        <source>the position would break a rule</source>
        <translation>la position enfreindrait une règle</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2, %4.</source>
        <translation>Quelle que soit la façon dont %1 reçoit son total de %2, %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 left, %4.</source>
        <translation>Quelle que soit la façon dont %1 reçoit encore %2, %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 (besides %3), %4.</source>
        <translation>Quelle que soit la façon dont %1 reçoit son total de %2 (outre %3), %4.</translation>
    </message>
    <message>
        <source>In every way %1 can take its %2 left (besides %3), %4.</source>
        <translation>Quelle que soit la façon dont %1 reçoit encore %2 (outre %3), %4.</translation>
    </message>
    <message>
        <source>%1 already has its %2, counting %3, so its other squares are water.</source>
        <translation>%1 a déjà son total de %2, en comptant %3, donc ses autres cases sont de l&apos;eau.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 a besoin, outre %3, de %2 segments de navire et n&apos;a que %2 cases indéterminées, donc elles sont toutes occupées.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.</source>
        <translation>%1 a besoin, outre %3, de %2 segments de navire de plus et n&apos;a plus que %2 cases indéterminées, donc elles sont toutes occupées.</translation>
    </message>
    <message>
        <source>%1 needs %2 ship part, besides %3, and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 a besoin, outre %3, de %2 segment de navire et n&apos;a que %2 case indéterminée, donc elle est occupée.</translation>
    </message>
    <message>
        <source>%1 needs %2 more ship part, besides %3, and has just %2 undecided square left, so it is ship.</source>
        <translation>%1 a besoin, outre %3, de %2 segment de navire de plus et n&apos;a plus que %2 case indéterminée, donc elle est occupée.</translation>
    </message>
    <message>
        <source>%1, found before but not placed yet</source>
        <translation>%1, déjà trouvé mais pas encore placé</translation>
    </message>
</context>
<context>
    <name>Reasoning: all of them</name>
    <message>
        <source>cover %1</source>
        <translation>couvrent %1</translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation>laissent %1 en eau à côté du navire</translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation>couvrent %1 et laissent %2 en eau à côté du navire</translation>
    </message>
</context>
<context>
    <name>Reasoning: it must</name>
    <message>
        <source>cover %1</source>
        <translation>couvrir %1</translation>
    </message>
    <message>
        <source>leave %1 as water beside the ship</source>
        <translation>laisser %1 en eau à côté du navire</translation>
    </message>
    <message>
        <source>cover %1 and leave %2 as water beside the ship</source>
        <translation>couvrir %1 et laisser %2 en eau à côté du navire</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>no reason given</source>
        <translation>sans raison donnée</translation>
    </message>
    <message>
        <source>no folder is given for them</source>
        <translation>aucun dossier n&apos;est donné pour eux</translation>
    </message>
    <message>
        <source>Solves cannot be recorded: %1.</source>
        <translation>Les résolutions ne peuvent pas être enregistrées : %1.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the records were written by a newer Skerrow</source>
        <translation>les relevés ont été écrits par un Skerrow plus récent</translation>
    </message>
    <message>
        <source>The records were written by a newer Skerrow: they are left as they are, and no solve is recorded.</source>
        <translation>Les relevés ont été écrits par un Skerrow plus récent : ils restent tels quels, et aucune résolution n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>The records cannot be opened (%1): no solve is recorded.</source>
        <translation>Les relevés ne peuvent pas être ouverts (%1) : aucune résolution n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>the records are damaged</source>
        <translation>les relevés sont endommagés</translation>
    </message>
    <message>
        <source>The records could not be read (%1), nor set aside: no solve is recorded.</source>
        <translation>Les relevés n&apos;ont pu être ni lus (%1) ni mis de côté : aucune résolution n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>The records could not be read (%1) and were set aside as %2, but new ones cannot be begun (%3).</source>
        <translation>Les relevés n&apos;ont pas pu être lus (%1) et ont été mis de côté sous %2, mais de nouveaux ne peuvent pas être commencés (%3).</translation>
    </message>
    <message>
        <source>The records could not be read (%1); they were set aside as %2, and new ones begun.</source>
        <translation>Les relevés n&apos;ont pas pu être lus (%1) ; ils ont été mis de côté sous %2, et de nouveaux commencés.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>le pilote SQLite de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>its own check finds it damaged</source>
        <translation>sa propre vérification le trouve endommagé</translation>
    </message>
    <message>
        <source>its version is none Skerrow knows</source>
        <translation>Skerrow ne connaît pas sa version</translation>
    </message>
    <message>
        <source>it holds tables Skerrow did not make</source>
        <translation>il contient des tables que Skerrow n&apos;a pas créées</translation>
    </message>
    <message>
        <source>it cannot be brought up from version %1: %2</source>
        <translation>il ne peut pas être mis à jour depuis la version %1 : %2</translation>
    </message>
    <message>
        <source>its table is not the one Skerrow lays out</source>
        <translation>sa table n&apos;est pas celle que Skerrow crée</translation>
    </message>
    <message>
        <source>This solve was not recorded: %1.</source>
        <translation>Cette résolution n&apos;a pas été enregistrée : %1.</translation>
    </message>
    <message>
        <source>This solve could not be recorded (%1).</source>
        <translation>Cette résolution n&apos;a pas pu être enregistrée (%1).</translation>
    </message>
    <message>
        <source>This solve was not recorded: the records cannot be opened.</source>
        <translation>Cette résolution n&apos;a pas été enregistrée : les relevés ne peuvent pas être ouverts.</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1.</source>
        <translation>Les statistiques ne peuvent pas être affichées : %1.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>west end</source>
        <translation>extrémité ouest</translation>
    </message>
    <message>
        <source>north end</source>
        <translation>extrémité nord</translation>
    </message>
    <message>
        <source>end</source>
        <translation>extrémité</translation>
    </message>
    <message>
        <source>east end</source>
        <translation>extrémité est</translation>
    </message>
    <message>
        <source>south end</source>
        <translation>extrémité sud</translation>
    </message>
    <message>
        <source>middle part</source>
        <translation>segment du milieu</translation>
    </message>
    <message>
        <source>one-square ship</source>
        <translation>navire d&apos;une case</translation>
    </message>
    <message>
        <source>ship part</source>
        <translation>segment de navire</translation>
    </message>
    <message>
        <source>column %1: %2, %3 placed</source>
        <translation>colonne %1 : %2, %3 placés</translation>
    </message>
    <message>
        <source>row %1: %2, %3 placed</source>
        <translation>ligne %1 : %2, %3 placés</translation>
    </message>
    <message>
        <source>ship parts not told</source>
        <translation>segments non indiqués</translation>
    </message>
    <message>
        <source>%1 ship parts</source>
        <translation>%1 segments de navire</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>exclue</translation>
    </message>
    <message>
        <source>given water</source>
        <translation>eau donnée</translation>
    </message>
    <message>
        <source>given %1</source>
        <translation>donné : %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, noted water</source>
        <translation>, notée eau</translation>
    </message>
    <message>
        <source>, noted ship part</source>
        <translation>, notée segment de navire</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>colonne %1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 in the fleet</source>
        <translation>%1 : %2 dans la flotte</translation>
    </message>
    <message>
        <source>%1: %2 to place</source>
        <translation>%1 : %2 à placer</translation>
    </message>
    <message>
        <source>%1: %2 squares</source>
        <translation>%1 : %2 cases</translation>
    </message>
</context>
<context>
    <name>Ship menu</name>
    <message>
        <source>%1 (Horizontal)</source>
        <translation>%1 (horizontal)</translation>
    </message>
    <message>
        <source>%1 (Vertical)</source>
        <translation>%1 (vertical)</translation>
    </message>
</context>
<context>
    <name>Ship, with its article</name>
    <message>
        <source>Destroyer</source>
        <extracomment>The name of a ship class as &quot;The %1 at ...&quot; begins with it: in English without &quot;The&quot;, which the sentence has; in a language whose article follows the name&apos;s gender, with its article.</extracomment>
        <translation>Le torpilleur</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Le croiseur</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Le cuirassé</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Le porte-avions</translation>
    </message>
    <message>
        <source>Dreadnought</source>
        <translation>Le dreadnought</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Le navire</translation>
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
        <translation>Temps de résolution des %1 derniers jours</translation>
    </message>
    <message>
        <source>Grade not known</source>
        <translation>Niveau inconnu</translation>
    </message>
    <message>
        <source>%1: %2 solved</source>
        <translation>%1 : %2 résolues</translation>
    </message>
    <message>
        <source>No puzzle solved in these days.</source>
        <translation>Aucune grille résolue ces jours-ci.</translation>
    </message>
    <message>
        <source>00 min</source>
        <translation>00 min</translation>
    </message>
    <message>
        <source>No puzzle solved in the last %1 days</source>
        <translation>Aucune grille résolue ces %1 derniers jours</translation>
    </message>
    <message>
        <source>hollow: with help</source>
        <translation>creux : avec aide</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>A new best for %1: %2</source>
        <translation>Nouveau record pour %1 : %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>1 day in a row</source>
        <translation>1 jour d&apos;affilée</translation>
    </message>
    <message>
        <source>%1 days in a row</source>
        <translation>%1 jours d&apos;affilée</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 indices</translation>
    </message>
    <message>
        <source>1 check</source>
        <translation>1 vérification</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 vérifications</translation>
    </message>
    <message>
        <source>%1 × Show me</source>
        <translation>%1 × Montre-moi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Daily puzzles: %1</source>
        <translation>Grilles du jour : %1</translation>
    </message>
    <message>
        <source>By size and grade</source>
        <translation>Par taille et niveau</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Last %1 solves</source>
        <translation>%1 dernières résolutions</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Solve times, last %1 days</source>
        <translation>Temps de résolution, %1 derniers jours</translation>
    </message>
    <message>
        <source>The records cannot be read (%1).</source>
        <translation>Les relevés ne peuvent pas être lus (%1).</translation>
    </message>
    <message>
        <source>Grade and size</source>
        <translation>Niveau et taille</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>no home folder (%1)</source>
        <translation>pas de dossier personnel (%1)</translation>
    </message>
    <message>
        <source>another Skerrow keeps it, and did not answer (%1)</source>
        <translation>un autre Skerrow la garde et n&apos;a pas répondu (%1)</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <translation>Aucun navigateur n&apos;a pu ouvrir %1</translation>
    </message>
    <message>
        <source>No ship can start at %1.</source>
        <translation>Aucun navire ne peut commencer en %1.</translation>
    </message>
    <message>
        <source>A pencil note goes on a square without a ship part.</source>
        <translation>Une note au crayon se met sur une case sans segment de navire.</translation>
    </message>
    <message>
        <source>Double-click a ship to take it off the board.</source>
        <translation>Double-cliquez sur un navire pour le retirer du plateau.</translation>
    </message>
    <message>
        <source>no name is free beside it</source>
        <translation>aucun nom n&apos;est libre à côté</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it was set aside as %2.</source>
        <translation>La partie quittée n&apos;a pas pu être lue (%1) ; elle a été mise de côté sous %2.</translation>
    </message>
    <message>
        <source>The game you left could not be read (%1); it could not be set aside either (%2), so it stays as it is, and this game is not kept.</source>
        <translation>La partie quittée n&apos;a pas pu être lue (%1) ni mise de côté (%2) ; elle reste telle quelle, et cette partie n&apos;est pas gardée.</translation>
    </message>
    <message>
        <source>the game you left could not be set aside</source>
        <translation>la partie quittée n&apos;a pas pu être mise de côté</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>The game cannot be kept (%1): later steps are lost when Skerrow ends.</source>
        <translation>La partie ne peut pas être gardée (%1) : les coups suivants seront perdus à la fermeture de Skerrow.</translation>
    </message>
    <message>
        <source>The game is kept again.</source>
        <translation>La partie est de nouveau gardée.</translation>
    </message>
    <message>
        <source>it hung up</source>
        <translation>il a raccroché</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation>il n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Making a new Easy puzzle…</source>
        <translation>Création d&apos;une nouvelle grille facile…</translation>
    </message>
    <message>
        <source>Making a new Easy puzzle of %1 x %2…</source>
        <translation>Création d&apos;une nouvelle grille facile de %1 x %2…</translation>
    </message>
    <message>
        <source>Making today&apos;s Easy puzzle…</source>
        <translation>Création de la grille facile du jour…</translation>
    </message>
    <message>
        <source>Making a new Medium puzzle…</source>
        <translation>Création d&apos;une nouvelle grille moyenne…</translation>
    </message>
    <message>
        <source>Making a new Medium puzzle of %1 x %2…</source>
        <translation>Création d&apos;une nouvelle grille moyenne de %1 x %2…</translation>
    </message>
    <message>
        <source>Making today&apos;s Medium puzzle…</source>
        <translation>Création de la grille moyenne du jour…</translation>
    </message>
    <message>
        <source>Making a new Hard puzzle…</source>
        <translation>Création d&apos;une nouvelle grille difficile…</translation>
    </message>
    <message>
        <source>Making a new Hard puzzle of %1 x %2…</source>
        <translation>Création d&apos;une nouvelle grille difficile de %1 x %2…</translation>
    </message>
    <message>
        <source>Making today&apos;s Hard puzzle…</source>
        <translation>Création de la grille difficile du jour…</translation>
    </message>
    <message>
        <source>Making a new Expert puzzle…</source>
        <translation>Création d&apos;une nouvelle grille expert…</translation>
    </message>
    <message>
        <source>Making a new Expert puzzle of %1 x %2…</source>
        <translation>Création d&apos;une nouvelle grille expert de %1 x %2…</translation>
    </message>
    <message>
        <source>Making today&apos;s Expert puzzle…</source>
        <translation>Création de la grille expert du jour…</translation>
    </message>
    <message>
        <source>No new puzzle: %1</source>
        <translation>Pas de nouvelle grille : %1</translation>
    </message>
    <message>
        <source>The settings cannot be kept (%1): Skerrow starts with them as they were.</source>
        <translation>Les réglages ne peuvent pas être gardés (%1) : Skerrow démarrera avec les précédents.</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Non gardée : %1</translation>
    </message>
    <message>
        <source>Hints: %1  Checks: %2</source>
        <translation>Indices : %1  Vérifications : %2</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>A new puzzle is on its way already.</source>
        <translation>Une nouvelle grille est déjà en route.</translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation>%1, telle que vous l&apos;avez laissée.</translation>
    </message>
    <message>
        <source>The settings could not be read (%1): Skerrow starts with its own.</source>
        <translation>Les réglages n&apos;ont pas pu être lus (%1) : Skerrow démarre avec les siens.</translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation>Impossible de jouer la grille (%1) : %2</translation>
    </message>
    <message>
        <source>another program keeps the game</source>
        <translation>un autre programme garde la partie</translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation>HOME n&apos;est pas défini</translation>
    </message>
    <message>
        <source>HOME is no absolute path</source>
        <translation>HOME n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>the home folder %1 is not there</source>
        <translation>le dossier personnel %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c&apos;est %1</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est bien trop grand</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>The pages asked for before are still being made.</source>
        <translation>Les pages demandées avant sont encore en préparation.</translation>
    </message>
    <message>
        <source>Making a new puzzle for paper…</source>
        <translation>Création d&apos;une nouvelle grille pour le papier…</translation>
    </message>
    <message>
        <source>Making %1 new puzzles for paper…</source>
        <translation>Création de %1 nouvelles grilles pour le papier…</translation>
    </message>
    <message>
        <source>The PDF was not written: %1</source>
        <translation>Le PDF n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Écrit dans %2 : %1</translation>
    </message>
    <message>
        <source>Nothing can be printed: %1</source>
        <translation>Rien ne peut être imprimé : %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé : %1</translation>
    </message>
    <message>
        <source>Sent %1 to %2</source>
        <translation>Envoyé à %2 : %1</translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1</source>
        <translation>Impossible d&apos;ouvrir la grille : %1</translation>
    </message>
    <message>
        <source>Cannot open the puzzle: %1 holds none</source>
        <translation>Impossible d&apos;ouvrir la grille : %1 n&apos;en contient aucune</translation>
    </message>
    <message>
        <source>Cannot read the puzzle from %1: %2</source>
        <translation>Impossible de lire la grille (%1) : %2</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>la ligne de commande</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle code.</source>
        <translation>Le presse-papiers ne contient aucun code de grille.</translation>
    </message>
    <message>
        <source>the generator</source>
        <translation>le générateur</translation>
    </message>
    <message>
        <source>Cannot save the puzzle to %1: %2; a file there stays as it was</source>
        <translation>Impossible d&apos;enregistrer la grille dans %1 : %2 ; un fichier présent reste tel quel</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 enregistrée dans %2</translation>
    </message>
    <message>
        <source>Copied the code of %1: %2</source>
        <translation>Code de %1 copié : %2</translation>
    </message>
    <message>
        <source>No records are kept in this window.</source>
        <translation>Aucun relevé n&apos;est tenu dans cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>the %1 cannot be loaded (%2)</source>
        <translation>le %1 ne peut pas être chargé (%2)</translation>
    </message>
    <message>
        <source>%1 is not the %2 of this Skerrow</source>
        <translation>%1 n&apos;est pas le %2 de ce Skerrow</translation>
    </message>
    <message>
        <source>records module</source>
        <translation>module des relevés</translation>
    </message>
    <message>
        <source>hand-over module</source>
        <translation>module de transmission</translation>
    </message>
    <message>
        <source>print module</source>
        <translation>module d&apos;impression</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>The %1 oldest steps are no longer kept: a kept game holds at most %2 steps and %3 MB, and undo no longer reaches them.</source>
        <translation>Les %1 plus anciens coups ne sont plus gardés : une partie gardée en contient au plus %2 et %3 Mo, et l&apos;annulation ne les atteint plus.</translation>
    </message>
</context>
<context>
    <name>Techniques</name>
    <message>
        <source>Line complete</source>
        <translation>Rangée complète</translation>
    </message>
    <message>
        <source>Line needs all</source>
        <translation>Rangée à remplir</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonales</translation>
    </message>
    <message>
        <source>Given shapes</source>
        <translation>Formes données</translation>
    </message>
    <message>
        <source>Middle&apos;s direction</source>
        <translation>Direction du milieu</translation>
    </message>
    <message>
        <source>Longer than any ship</source>
        <translation>Plus long que tout navire</translation>
    </message>
    <message>
        <source>Ship cannot grow</source>
        <translation>Le navire ne peut grandir</translation>
    </message>
    <message>
        <source>Ship must grow</source>
        <translation>Le navire doit grandir</translation>
    </message>
    <message>
        <source>One-square ships all found</source>
        <translation>Navires d&apos;une case tous trouvés</translation>
    </message>
    <message>
        <source>No ship fits</source>
        <translation>Aucun navire ne tient</translation>
    </message>
    <message>
        <source>Only place for a ship</source>
        <translation>Seule place pour un navire</translation>
    </message>
    <message>
        <source>Ships through a part</source>
        <translation>Navires passant par un segment</translation>
    </message>
    <message>
        <source>Every place of a ship</source>
        <translation>Toutes les places d&apos;un navire</translation>
    </message>
    <message>
        <source>Line combinations</source>
        <translation>Combinaisons d&apos;une rangée</translation>
    </message>
    <message>
        <source>One assumption</source>
        <translation>Une hypothèse</translation>
    </message>
</context>
<context>
    <name>Writing</name>
    <message>
        <source>no name is free for a new file beside it</source>
        <translation>aucun nom n&apos;est libre pour un nouveau fichier à côté</translation>
    </message>
    <message>
        <source>no file named</source>
        <translation>aucun fichier nommé</translation>
    </message>
    <message>
        <source>setting its permissions</source>
        <translation>en réglant ses droits</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>en écrivant</translation>
    </message>
    <message>
        <source>flushing to the disk</source>
        <translation>en vidant vers le disque</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>en fermant</translation>
    </message>
    <message>
        <source>replacing the old file</source>
        <translation>en remplaçant l&apos;ancien fichier</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>janko.at block</name>
    <message>
        <source>%1 needs one number after it</source>
        <translation>%1 demande un nombre après lui</translation>
    </message>
    <message>
        <source>the board&apos;s size is given twice</source>
        <translation>la taille du plateau est donnée deux fois</translation>
    </message>
    <message>
        <source>a second &apos;ships&apos; line</source>
        <translation>une deuxième ligne &apos;ships&apos;</translation>
    </message>
    <message>
        <source>%1 is not a number of ships</source>
        <translation>%1 n&apos;est pas un nombre de navires</translation>
    </message>
    <message>
        <source>ships of %1 squares; ships are 1 to %2 squares long</source>
        <translation>des navires de %1 cases ; les navires font 1 à %2 cases de long</translation>
    </message>
    <message>
        <source>the &apos;ships&apos; line counts no ships</source>
        <translation>la ligne &apos;ships&apos; ne compte aucun navire</translation>
    </message>
    <message>
        <source>%1 comes before the board&apos;s size</source>
        <translation>%1 vient avant la taille du plateau</translation>
    </message>
    <message>
        <source>%1 is not a total: totals are numbers, or &apos;-&apos;</source>
        <translation>%1 n&apos;est pas un total : les totaux sont des nombres, ou &apos;-&apos;</translation>
    </message>
    <message>
        <source>%1 holds %2 totals for the %3 columns</source>
        <translation>%1 contient %2 totaux pour les %3 colonnes</translation>
    </message>
    <message>
        <source>%1 holds %2 totals for the %3 rows</source>
        <translation>%1 contient %2 totaux pour les %3 lignes</translation>
    </message>
    <message>
        <source>&apos;problem&apos; comes before the board&apos;s size</source>
        <translation>&apos;problem&apos; vient avant la taille du plateau</translation>
    </message>
    <message>
        <source>a second &apos;problem&apos;</source>
        <translation>un deuxième &apos;problem&apos;</translation>
    </message>
    <message>
        <source>the problem stops after %1 of its %2 rows</source>
        <translation>le problème s&apos;arrête après %1 de ses %2 lignes</translation>
    </message>
    <message>
        <source>%1 in row %2 is not a square: squares are - x o m n s w e</source>
        <translation>%1 en ligne %2 n&apos;est pas une case : les cases sont - x o m n s w e</translation>
    </message>
    <message>
        <source>row %1 has %2 squares for the %3 columns</source>
        <translation>la ligne %1 a %2 cases pour les %3 colonnes</translation>
    </message>
    <message>
        <source>the block that begins here has no size</source>
        <translation>le bloc qui commence ici n&apos;a pas de taille</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;ships&apos; line</source>
        <translation>le bloc qui commence ici n&apos;a pas de ligne &apos;ships&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;clabels&apos;</source>
        <translation>le bloc qui commence ici n&apos;a pas de &apos;clabels&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;rlabels&apos;</source>
        <translation>le bloc qui commence ici n&apos;a pas de &apos;rlabels&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;problem&apos;</source>
        <translation>le bloc qui commence ici n&apos;a pas de &apos;problem&apos;</translation>
    </message>
    <message>
        <source>a &apos;begin&apos; inside the block that begins at line %1, which has no &apos;end&apos;</source>
        <translation>un &apos;begin&apos; à l&apos;intérieur du bloc qui commence à la ligne %1, lequel n&apos;a pas de &apos;end&apos;</translation>
    </message>
    <message>
        <source>&apos;puzzle&apos; names no puzzle</source>
        <translation>&apos;puzzle&apos; ne nomme aucune grille</translation>
    </message>
    <message>
        <source>a block of the puzzle &apos;%1&apos;; Skerrow reads battleships</source>
        <translation>un bloc de la grille &apos;%1&apos; ; Skerrow lit battleships</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos;</source>
        <translation>un deuxième &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the block that begins here has no &apos;end&apos;: the text is cut short</source>
        <translation>le bloc qui commence ici n&apos;a pas de &apos;end&apos; : le texte est tronqué</translation>
    </message>
    <message>
        <source>a line outside the blocks: each puzzle runs from &apos;begin&apos; to &apos;end&apos;</source>
        <translation>une ligne hors des blocs : chaque grille va de &apos;begin&apos; à &apos;end&apos;</translation>
    </message>
    <message>
        <source>a janko.at block tells every total, and column %1&apos;s is not told</source>
        <translation>un bloc janko.at donne chaque total, et celui de la colonne %1 n&apos;est pas donné</translation>
    </message>
    <message>
        <source>a janko.at block tells every total, and row %1&apos;s is not told</source>
        <translation>un bloc janko.at donne chaque total, et celui de la ligne %1 n&apos;est pas donné</translation>
    </message>
    <message>
        <source>a janko.at block has no square for a ship part of unknown kind, as at %1</source>
        <translation>un bloc janko.at n&apos;a pas de case pour un segment de navire de genre inconnu, comme en %1</translation>
    </message>
</context>
<context>
    <name>puzz.link URL</name>
    <message>
        <source>a URL without a &apos;?&apos;: a puzz.link URL reads like https://puzz.link/p?battleship/6/6/...</source>
        <translation>une URL sans &apos;?&apos; : une URL puzz.link se présente comme https://puzz.link/p?battleship/6/6/...</translation>
    </message>
    <message>
        <source>no puzzle type after the URL&apos;s &apos;?&apos;: a puzz.link URL reads like https://puzz.link/p?battleship/6/6/...</source>
        <translation>aucun type de grille après le &apos;?&apos; de l&apos;URL : une URL puzz.link se présente comme https://puzz.link/p?battleship/6/6/...</translation>
    </message>
    <message>
        <source>a URL of the puzzle &apos;%1&apos;, not of battleship</source>
        <translation>une URL de la grille &apos;%1&apos;, pas de battleship</translation>
    </message>
    <message>
        <source>the URL stops before the board&apos;s width: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête avant la largeur du plateau : elle est tronquée</translation>
    </message>
    <message>
        <source>the URL stops before the board&apos;s height: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête avant la hauteur du plateau : elle est tronquée</translation>
    </message>
    <message>
        <source>%1 at character %2 is not the board&apos;s width</source>
        <translation>%1 au caractère %2 n&apos;est pas la largeur du plateau</translation>
    </message>
    <message>
        <source>%1 at character %2 is not the board&apos;s height</source>
        <translation>%1 au caractère %2 n&apos;est pas la hauteur du plateau</translation>
    </message>
    <message>
        <source>the URL stops after the board&apos;s width: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête après la largeur du plateau : elle est tronquée</translation>
    </message>
    <message>
        <source>the URL stops after the board&apos;s height: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête après la hauteur du plateau : elle est tronquée</translation>
    </message>
    <message>
        <source>%1 at character %2 follows the board&apos;s width, where a &apos;/&apos; belongs</source>
        <translation>%1 au caractère %2 suit la largeur du plateau, là où il faut un &apos;/&apos;</translation>
    </message>
    <message>
        <source>%1 at character %2 follows the board&apos;s height, where a &apos;/&apos; belongs</source>
        <translation>%1 au caractère %2 suit la hauteur du plateau, là où il faut un &apos;/&apos;</translation>
    </message>
    <message>
        <source>the &apos;-&apos; at character %1 needs two hex digits after it, for a total of 16 to 255</source>
        <translation>le &apos;-&apos; au caractère %1 demande deux chiffres hexadécimaux après lui, pour un total de 16 à 255</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a total: totals are 0-f, &apos;-&apos; and two hex digits, &apos;.&apos; when not told, and g-z to skip 1-20</source>
        <translation>%1 au caractère %2 n&apos;est pas un total : les totaux sont 0-f, &apos;-&apos; et deux chiffres hexadécimaux, &apos;.&apos; s&apos;ils ne sont pas donnés, et g-z pour en sauter 1 à 20</translation>
    </message>
    <message>
        <source>%1 at character %2 is a corner of a bent ship; in these rules every ship is straight</source>
        <translation>%1 au caractère %2 est le coin d&apos;un navire coudé ; dans ces règles, tout navire est droit</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a square: squares are 0-6, &apos;.&apos; for a ship part of unknown kind, and g-z to skip 1-20</source>
        <translation>%1 au caractère %2 n&apos;est pas une case : les cases sont 0-6, &apos;.&apos; pour un segment de navire de genre inconnu, et g-z pour en sauter 1 à 20</translation>
    </message>
    <message>
        <source>the URL runs past the board&apos;s %1 squares at character %2</source>
        <translation>l&apos;URL dépasse les %1 cases du plateau au caractère %2</translation>
    </message>
    <message>
        <source>the skip at character %1 runs past the board&apos;s %2 squares</source>
        <translation>le saut au caractère %1 dépasse les %2 cases du plateau</translation>
    </message>
    <message>
        <source>the URL stops after %1 of the %2 totals: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête après %1 des %2 totaux : elle est tronquée</translation>
    </message>
    <message>
        <source>the URL stops after %1 of the %2 squares: it is cut short</source>
        <translation>l&apos;URL s&apos;arrête après %1 des %2 cases : elle est tronquée</translation>
    </message>
    <message>
        <source>a single &apos;/&apos; at character %1 after the squares; the fleet comes after &apos;//&apos;</source>
        <translation>un seul &apos;/&apos; au caractère %1 après les cases ; la flotte vient après &apos;//&apos;</translation>
    </message>
    <message>
        <source>the fleet is missing after &apos;//&apos;: the URL is cut short</source>
        <translation>la flotte manque après &apos;//&apos; : l&apos;URL est tronquée</translation>
    </message>
    <message>
        <source>the fleet &apos;%1&apos; is none that Skerrow knows: %2</source>
        <translation>la flotte &apos;%1&apos; n&apos;est pas une de celles que Skerrow connaît : %2</translation>
    </message>
    <message>
        <source>a URL longer than %1 characters: this is no puzzle&apos;s URL</source>
        <translation>une URL de plus de %1 caractères : ce n&apos;est pas l&apos;URL d&apos;une grille</translation>
    </message>
    <message>
        <source>a puzz.link URL holds only the fleets %1, not %2</source>
        <translation>une URL puzz.link ne contient que les flottes %1, pas %2</translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionRoom</name>
    <message>
        <source>C&amp;hoose puzzle…</source>
        <translation>&amp;Choisir une grille…</translation>
    </message>
    <message>
        <source>Cannot open the puzzles of %1: %2</source>
        <translation>Impossible d&apos;ouvrir les grilles (%1) : %2</translation>
    </message>
    <message>
        <source>%1 holds %2 puzzles: choose one to play.</source>
        <translation>%1 contient %2 grilles : choisissez-en une à jouer.</translation>
    </message>
    <message>
        <source>%1, as you left it.</source>
        <translation>%1, telle que vous l&apos;avez laissée.</translation>
    </message>
    <message>
        <source>Cannot play the puzzle from %1: %2</source>
        <translation>Impossible de jouer la grille (%1) : %2</translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles cannot be kept (%1): they last for this run only.</source>
        <translation>Les positions des grilles des recueils ne peuvent pas être gardées (%1) : elles ne valent que pour cette session.</translation>
    </message>
    <message>
        <source>The positions of the collections&apos; puzzles are kept again.</source>
        <translation>Les positions des grilles des recueils sont de nouveau gardées.</translation>
    </message>
    <message>
        <source>The positions of the %1 puzzles played longest ago are no longer kept: at most %2 are.</source>
        <translation>Les positions des %1 grilles jouées il y a le plus longtemps ne sont plus gardées : %2 au plus le sont.</translation>
    </message>
    <message>
        <source>The collection cannot be kept (%1): Game ▸ Choose puzzle… offers it in this run only.</source>
        <translation>Le recueil ne peut pas être gardé (%1) : Jeu ▸ Choisir une grille… ne le propose que pendant cette session.</translation>
    </message>
    <message>
        <source>The collection is kept again.</source>
        <translation>Le recueil est de nouveau gardé.</translation>
    </message>
</context>
<context>
    <name>skerrow::TCollectionStore</name>
    <message>
        <source>%1 could not be read (%2); </source>
        <translation>%1 n&apos;a pas pu être lu (%2) ; </translation>
    </message>
    <message>
        <source>it could not be set aside either (%1), so it stays as it is, and nothing is kept over it.</source>
        <translation>il n&apos;a pas non plus pu être mis de côté (%1), il reste donc tel quel, et rien n&apos;est gardé par-dessus.</translation>
    </message>
    <message>
        <source>it was set aside as %1.</source>
        <translation>il a été mis de côté sous %1.</translation>
    </message>
    <message>
        <source>The collection you chose from last</source>
        <translation>Le recueil où vous avez choisi en dernier</translation>
    </message>
    <message>
        <source>The positions of your collections&apos; puzzles</source>
        <translation>Les positions des grilles de vos recueils</translation>
    </message>
    <message>
        <source>%1 could not be read nor set aside</source>
        <translation>%1 n&apos;a pu être ni lu ni mis de côté</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>it would be larger than the %1 MB a kept collection may be</source>
        <translation>il dépasserait les %1 Mo permis à un recueil gardé</translation>
    </message>
</context>
<context>
    <name>skerrow::TForm1</name>
    <message>
        <source>There is no hint to write down yet: H asks for one.</source>
        <translation>Il n&apos;y a pas encore d&apos;indice à noter : H en demande un.</translation>
    </message>
    <message>
        <source>Hint %1 is on the board and in the notes already.</source>
        <translation>L&apos;indice %1 est déjà sur le plateau et dans les notes.</translation>
    </message>
    <message>
        <source>Hint %1 is written down in pencil: %2</source>
        <translation>L&apos;indice %1 est noté au crayon : %2</translation>
    </message>
</context>
<context>
    <name>skerrow::TGameFiles</name>
    <message>
        <source>&amp;puzz.link URL</source>
        <translation>URL &amp;puzz.link</translation>
    </message>
    <message>
        <source>a puzz.link URL</source>
        <translation>URL puzz.link</translation>
    </message>
    <message>
        <source>&amp;Boats ID</source>
        <translation>ID &amp;Boats</translation>
    </message>
    <message>
        <source>a Boats game ID</source>
        <translation>ID de partie Boats</translation>
    </message>
    <message>
        <source>&amp;Skerrow code</source>
        <translation>Code &amp;Skerrow</translation>
    </message>
    <message>
        <source>a Skerrow code</source>
        <translation>code Skerrow</translation>
    </message>
    <message>
        <source>Save &amp;game as…</source>
        <translation>Enregistrer la par&amp;tie sous…</translation>
    </message>
    <message>
        <source>Copy puzzle &amp;as</source>
        <translation>Copier la grille &amp;en tant que</translation>
    </message>
    <message>
        <source>Skerrow games (*.skerrow-game);;All files (*)</source>
        <translation>Parties Skerrow (*.skerrow-game);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save game as</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Cannot save the game to %1: %2; a file there stays as it was</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1 : %2 ; un fichier présent reste tel quel</translation>
    </message>
    <message>
        <source>Saved the game of %1 to %2</source>
        <translation>Partie de %1 enregistrée dans %2</translation>
    </message>
    <message>
        <source>, without its %1 oldest steps: a game holds at most 8 MB</source>
        <translation>, sans ses %1 coups les plus anciens : une partie tient au plus 8 Mo</translation>
    </message>
    <message>
        <source>Cannot open the game from %1: %2</source>
        <translation>Impossible d&apos;ouvrir la partie (%1) : %2</translation>
    </message>
    <message>
        <source>%1, as saved in %2.</source>
        <translation>%1, telle qu&apos;enregistrée dans %2.</translation>
    </message>
    <message>
        <source>%1 cannot be copied as %2: %3; the clipboard is as it was.</source>
        <translation>%1 ne peut pas être copiée en %2 : %3 ; le presse-papiers reste tel quel.</translation>
    </message>
    <message>
        <source>Copied %1 as %2: %3</source>
        <translation>%1 copiée en %2 : %3</translation>
    </message>
</context>
<context>
    <name>skerrow::THintPane</name>
    <message>
        <source>A wrong ship</source>
        <translation>Un navire faux</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Hint %1: a wrong ship</source>
        <translation>Indice %1 : un navire faux</translation>
    </message>
    <message>
        <source>Hint %1: where to look</source>
        <translation>Indice %1 : où regarder</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Indice %1 : %2</translation>
    </message>
    <message>
        <source>The list below shows the %1 key steps from the assumption to its contradiction.</source>
        <translation>La liste ci-dessous montre les %1 étapes clés de l&apos;hypothèse à sa contradiction.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>The hint shown, the hints of this game, and the news of hints dropped</source>
        <translation>L&apos;indice affiché, les indices de cette partie et les nouvelles des indices retirés</translation>
    </message>
    <message>
        <source>Hint shown</source>
        <translation>Indice affiché</translation>
    </message>
    <message>
        <source>Hint in full</source>
        <translation>Indice en entier</translation>
    </message>
    <message>
        <source>Apply hint</source>
        <translation>Appliquer l&apos;indice</translation>
    </message>
    <message>
        <source>Writes what this hint decided as pencil notes, as one step (Shift+H)</source>
        <translation>Note au crayon ce que cet indice a décidé, en un seul coup (Maj+H)</translation>
    </message>
    <message>
        <source>Hints of this game</source>
        <translation>Indices de cette partie</translation>
    </message>
    <message>
        <source>Choose a hint to see its marks on the board again</source>
        <translation>Choisissez un indice pour revoir ses marques sur le plateau</translation>
    </message>
    <message>
        <source>News of the hints</source>
        <translation>Nouvelles des indices</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2 : %3</translation>
    </message>
    <message>
        <source>No hint yet</source>
        <translation>Pas encore d&apos;indice</translation>
    </message>
    <message>
        <source>Press H for a hint: first where to look, then the reasoning, then what it decides.</source>
        <translation>Appuyez sur H pour un indice : d&apos;abord où regarder, puis le raisonnement, puis ce qu&apos;il décide.</translation>
    </message>
</context>
<context>
    <name>skerrow::THintsRoom</name>
    <message>
        <source>Show &amp;hints</source>
        <translation>Afficher les &amp;indices</translation>
    </message>
    <message>
        <source>Mark &amp;given parts</source>
        <translation>Marquer les segments &amp;donnés</translation>
    </message>
</context>
<context>
    <name>skerrow::TPuzzleChooser</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>More than one solution</source>
        <translation>Plus d&apos;une solution</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Indécise</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Intacte</translation>
    </message>
    <message>
        <source>Choose puzzle</source>
        <translation>Choisir une grille</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 grille</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>%1: %2, %3 solved, %4 in progress</source>
        <translation>%1 : %2, %3 résolues, %4 en cours</translation>
    </message>
</context>
<context>
    <name>skerrow::TRecentFiles</name>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouverts &amp;récemment</translation>
    </message>
</context>
</TS>

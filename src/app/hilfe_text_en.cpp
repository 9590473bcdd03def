// The English help: the same sections in the same order and formats as the German one, written
// for an English-speaking roofer rather than rendered word for word. The names in bold are
// those the English interface shows.
#include "app/hilfe_text_bausteine.h"

namespace dachvis::hilfe {

// Some words stay untranslated on purpose of the format they describe: the CSV header lines
// r_x_m,r_y_m,g_x_m,g_y_m,stufe and x,y,x_m,y_m,art,rasterwert,prozent are quoted exactly as in
// the German help, because they name columns in a file and not labels on the screen. Translating
// stufe or art here would make the two helps describe different files. Numbers, ranges and file
// extensions must agree with the German text too, for example step −8 to 8, contour spacings of 1,
// 2, 5, 10 or 20 %, and .dach and .par. Nothing compares the two texts, so each such change has to
// be made twice.
TFormatText EnglischerHilfetext()
{
    // The chain works on one temporary builder, and the text survives it because Fertig moves it
    // into the return value before the temporary is destroyed. The string_views in the runs point
    // at literals, which last for the whole program. The shortcut list is a single paragraph of
    // eight lines: each "\n" sits at the start of the next key's run or inside it, as in " (during
    // an exercise)\nEsc: ", which closes the Enter line and opens the Esc line. A new shortcut
    // needs its own "\n", or it would continue the previous line. Links replaces the default
    // Blocksatz there, since the lines are short entries and not running text.
    return Hilfetext {}
        .Absatz({ { "Measurements with the leak detector\n"
                    "Visualising the resistance across the roof",
                    Titel() } },
            TAusrichtung::Zentriert)

        .Abschnitt("What is the program for?")
        .Absatz({ { "When a flat roof is searched for leaks with electric current, the resistance "
                    "between a measuring point and the leak is measured. Ideally this resistance "
                    "depends only on how far the measuring point is from the leak. Compare the "
                    "resistance at two points and you know which one is closer to the leak – and "
                    "so you work your way to the leak step by step. This program shows how the "
                    "resistance is spread over the roof.",
            Normal() } })

        .Abschnitt("What does the picture show?")
        .Absatz({ { "The picture shows resistance values from 0 to 100 % on a grid that stands for "
                    "the roof surface. Ideally the roof is a rectangle with a single leak, the ",
                      Normal() },
            { "drain point", Betont() },
            { ". Real roofs, however, have corners and disturbances, for example skylights, green "
              "roofing or electrical conductors.",
                Normal() } })
        .Absatz({ { "The program takes into account the edge parameters (the resistance towards "
                    "the building's walls), partitions, cut-outs in the roof and disturbances. It "
                    "calculates their influence relative to the drain point and shows it in "
                    "colour.",
            Normal() } })

        .Abschnitt("Entering disturbances")
        .Absatz({ { "The second button from the left in the tool strip switches to the edit mode. "
                    "There you lay out areas of constant resistance, for example rooflights with "
                    "R = 100, or areas whose resistance depends on the distance from the drain "
                    "point. Afterwards you can move each area, change its shape and give it a "
                    "resistance of its own.",
            Normal() } })
        .Absatz({ { "Important: ", Hinweis() },
            { "Leave the edit mode before calculating by clicking the same button again.",
                Normal() } })

        .Abschnitt("Calculating")
        .Absatz({ { "The calculation works step by step (iteratively). Once you have entered the "
                    "conditions on site, go back to the main window and press the button ",
                      Normal() },
            { "Recalculate", Betont() },
            { ". The result becomes more accurate with every step. How many steps are calculated "
              "at most, how often the picture is refreshed on the way and when the calculation "
              "counts as finished can all be changed in the settings.",
                Normal() } })

        .Abschnitt("Probes")
        .Absatz({ { "The left and right mouse buttons simulate the two probes of the leak detector "
                    "in the picture. You see each probe's position in metres, its absolute "
                    "resistance (0 to 100 %) and, on a bar, the difference from the other probe.",
            Normal() } })
        .Absatz({ { "The probe of the left mouse button (", Normal() }, { "R probe", Betont() },
            { ") is marked with an upright cross, the probe of the right mouse button (",
                Normal() },
            { "G probe", Betont() },
            { ") with a diagonal cross. The probe with the lower resistance to the drain point "
              "also gets a mark in its centre.",
                Normal() } })

        .Abschnitt("The Extras menu")
        .Absatz({ { "Everything beyond the old program's buttons is under the button ", Normal() },
            { "Extras", Betont() },
            { " in the tool strip, left of the help button. The menu is divided into groups: undo "
              "and redo, scenarios, solving at once and exporting values, the display (contour "
              "lines, current direction, colour scale, probe log, leak map, suggesting the next "
              "reading, opening readings), the exercise, the report and the language. Whatever "
              "is not possible at the moment, during a recalculation for example, has no effect.",
                Normal() } })
        .Absatz({ { "These entries can also be reached from the keyboard with the menu closed:",
            Normal() } })
        .Absatz(
            { { "Ctrl+Z: ", Normal() }, { "Undo", Betont() },
                { "\nCtrl+Y or Ctrl+Shift+Z: ", Normal() }, { "Redo", Betont() },
                { "\nCtrl+O: ", Normal() }, { "Open scenario …", Betont() },
                { "\nCtrl+S: ", Normal() }, { "Save scenario …", Betont() }, { "\nF5: ", Normal() },
                { "Solve at once", Betont() }, { "\nCtrl+Shift+L: ", Normal() },
                { "Practise the leak search …", Betont() }, { "\nEnter: ", Normal() },
                { "Reveal", Betont() }, { " (during an exercise)\nEsc: ", Normal() },
                { "End exercise", Betont() }, { " (during an exercise)", Normal() } },
            TAusrichtung::Links)

        .Abschnitt("Contour lines, current direction, colour scale")
        .Absatz({ { "Three switches in the Extras menu lay reading aids over the picture. A tick "
                    "shows what is switched on, and the program remembers it for the next start. "
                    "The aids also appear in the saved picture and follow the field during a "
                    "calculation.",
            Normal() } })
        .Absatz({ { "Contour lines", Betont() },
            { " join points of equal resistance, like the contour lines on a map. Choose how many "
              "percentage points lie between two lines under ",
                Normal() },
            { "Contour line spacing", Betont() },
            { ": 1, 2, 5, 10 or 20 % (10 % to begin with). The longer lines are labelled with "
              "their value.",
                Normal() } })
        .Absatz({ { "Current direction", Betont() },
            { " draws arrows pointing towards lower resistance, which is where the measuring "
              "current flows: to the leak. The longer an arrow, the more steeply the resistance "
              "falls there. Edges, disturbances and the drain point carry no arrows.",
                Normal() } })
        .Absatz({ { "Colour scale", Betont() },
            { " shows in the top right-hand corner of the picture which colour stands for which "
              "resistance in percent.",
                Normal() } })

        .Abschnitt("Probe log")
        .Absatz({ { "Probe log …", Betont() },
            { " opens a window that records every placing of a probe: time, probe, position in "
              "metres and value. When the probe forms a new pair with the other one, the entry "
              "also gives the difference R − G and the step the bar shows. ",
                Normal() },
            { "Save …", Betont() },
            { " writes the list as a CSV file for a spreadsheet, ", Normal() },
            { "Clear", Betont() }, { " starts a new list.", Normal() } })

        .Abschnitt("Leak map")
        .Absatz({ { "Extras › Leak map", Betont() },
            { " shows from the readings (each pair of probes with its bar reading) where the leak "
              "can be: the more likely, the stronger the shading. An outline surrounds the area "
              "that holds 90 % of the probability, and a cross marks the most likely point. When "
              "the roof changes (grid, edges, disturbances, a scenario), the map is calculated "
              "again. Esc cancels a calculation.",
                Normal() } })
        .Absatz({ { "Suggest the next reading", Betont() },
            { " looks for the pair of probe positions whose reading is likely to shrink the 90 % "
              "area most, marks it in the picture (red for the R probe, green for the G probe) "
              "and names the positions in the status bar. The mark goes away with the next "
              "reading.",
                Normal() } })
        .Absatz({ { "Open readings …", Betont() },
            { " reads readings taken on a real roof from a CSV file (header line "
              "r_x_m,r_y_m,g_x_m,g_y_m,stufe; positions in metres, step −8 to 8). The map then "
              "uses these readings instead of the probes placed in the picture until it is "
              "switched off.",
                Normal() } })
        .Absatz({ { "In the leak-search exercise the map stays hidden while the leak is being "
                    "searched for. Once the exercise is revealed, it shows what your own readings "
                    "gave away about the leak; the results then give the size of the 90 % area "
                    "and whether the leak lay inside it.",
            Normal() } })

        .Abschnitt("Solve at once")
        .Absatz({ { "Solve at once", Betont() },
            { " (F5) calculates the steady state of the field in one go and exactly, instead of "
              "approaching it step by step. Edges, drain point and disturbances stay as they are. "
              "The result only goes into the picture when every grid point's value is proven to "
              "be exact; the status bar then reports, for example, “Solved at once (73 ms, "
              "exact)”.",
                Normal() } })
        .Absatz({ { "On large grids the status bar shows the progress; Esc or F5 cancels. After a "
                    "cancel, or without proof, the field stays as it was and the status bar says "
                    "so: “Solve at once cancelled, field unchanged” or “Solve at once found no "
                    "exact result, field unchanged”. Solve at once is not available in the edit "
                    "mode or while Recalculate is running.",
            Normal() } })
        .Absatz({ { "Good to know: ", Hinweis() },
            { "Running Recalculate after Solve at once moves the field slightly again, because "
              "each of its steps divides in whole numbers and drops the remainder; so its own "
              "resting point lies a little below the exact steady state, and it walks the field "
              "towards that point. The field from Solve at once is the exact one; what "
              "Recalculate makes of it afterwards is only an approximation.",
                Normal() } })

        .Abschnitt("Export values")
        .Absatz({ { "Export values …", Betont() },
            { " writes the field as it stands as a CSV table, for a spreadsheet for example: one "
              "line per grid point, top grid row first, with the grid position, the position in "
              "metres, the kind of point, the grid value and the resistance in percent (header "
              "line x,y,x_m,y_m,art,rasterwert,prozent). The decimal separator is always a "
              "point.",
                Normal() } })

        .Abschnitt("Scenarios")
        .Absatz({ { "A scenario keeps a whole roof in one file: the values of the settings column, "
                    "the colour scheme and the disturbances with their positions in metres. ",
                      Normal() },
            { "Save scenario …", Betont() }, { " (Ctrl+S) writes it as a .dach file, ", Normal() },
            { "Open scenario …", Betont() },
            { " (Ctrl+O) reads it back: the values go into their fields as if you had typed them, "
              "the disturbances go to their places, and the grid is built anew. A file with a "
              "fault is refused with the line at fault, and nothing changes.",
                Normal() } })
        .Absatz({ { "Recently opened", Betont() },
            { " offers the last five scenarios. A .dach or .par file dragged from the file "
              "manager onto the window opens as well. Once Dachvis is installed, double-clicking "
              "a .dach file starts the program with that scenario.",
                Normal() } })

        .Abschnitt("Undo and redo")
        .Absatz({ { "Undo", Betont() },
            { " (Ctrl+Z) takes back the last change to the disturbances, ", Normal() },
            { "Redo", Betont() },
            { " (Ctrl+Y or Ctrl+Shift+Z) makes it again. Inserting, moving, resizing or "
              "deleting an area, confirming its dialog with OK and loading a .par file or a "
              "scenario each count as one change; the menu names the step. Up to 100 steps can be "
              "taken back "
              "for as long as the program runs.",
                Normal() } })
        .Absatz({ { "Important: ", Hinweis() },
            { "Undo affects only the list of disturbances, never the values in the settings "
              "column.",
                Normal() } })

        .Abschnitt("Practising the leak search")
        .Absatz({ { "On a real roof you never see the field, only the two readings and the bar. ",
                      Normal() },
            { "Practise the leak search …", Betont() },
            { " (Ctrl+Shift+L) hides the field and the leak, and you find the leak with the "
              "probes alone. In the start dialog you choose the kind of exercise: the current "
              "roof without disturbances, the roof with its disturbances (they stay visible as "
              "outlines, like obstacles on a roof), or two hidden leaks. With ",
                Normal() },
            { "from scenario …", Betont() },
            { " the roof, its disturbances and the leak come from a .dach file.", Normal() } })
        .Absatz({ { "The dialog shows an exercise number. Enter the same number again to repeat an "
                    "exercise: on the same roof it gives the same leak, so a whole class can work "
                    "on the same task.",
            Normal() } })
        .Absatz({ { "During the exercise the picture shows the roof in a single colour with the "
                    "metre grid, and the settings column is locked. Every reading (both probes "
                    "placed anew) appears as an arrow towards the lower reading and in the "
                    "exercise window. The middle mouse button (or Ctrl + left mouse button) "
                    "places your guess of where the leak is.",
            Normal() } })
        .Absatz({ { "Reveal", Betont() },
            { " (Enter) shows the field, the leak, your guess, the distance in metres, the "
              "readings and the time taken. ",
                Normal() },
            { "Save results …", Betont() },
            { " writes this session's attempts as a CSV file. ", Normal() },
            { "End exercise", Betont() },
            { " (Esc) puts the roof, the field and the probes back as they were before the "
              "exercise.",
                Normal() } })

        .Abschnitt("Report")
        .Absatz({ { "Save report …", Betont() },
            { " writes a report to hand over as a PDF file (A4): a title with date and time, the "
              "picture as the drawing area shows it with a colour legend, all settings, the final "
              "status text of the last calculation, the disturbances in metres and both probes "
              "with the bar reading. The probe log, the results of the exercises and, when it is "
              "shown, the leak map come with it. The text in the PDF is real text: you can "
              "search it and copy from it.",
                Normal() } })

        .Abschnitt("Language")
        .Absatz({ { "Under ", Normal() }, { "Language", Betont() }, { " choose ", Normal() },
            { "English", Betont() }, { " or ", Normal() }, { "Deutsch", Betont() },
            { " (German). The choice takes effect the next time Dachvis starts; the program keeps "
              "it in "
              "the file Dachvis.ini. As long as you choose none, Dachvis speaks the language of "
              "your desktop.",
                Normal() } })
        .Fertig();
}

} // namespace dachvis::hilfe

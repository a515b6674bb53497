// The handlers of the main window's controls and example menus.
#include "WUERFELGEOMETRIK_U.h"

#include "app/RadioGroup.h"
#include "app/SpinEdit.h"

#include <QAction>
#include <QCheckBox>

void TForm1::RadioGroup1Click() { state::RadioGroup1Click(DemoState, RadioGroup1->ItemIndex()); }

void TForm1::RadioGroup2Click() { state::RadioGroup2Click(DemoState, RadioGroup2->ItemIndex()); }

// The state decides whether the box ends up checked; its answer is written back so that the two
// agree.
void TForm1::CheckBox1Click()
{
    // Setting the box to the state it already has changes nothing.
    CheckBox1->setChecked(state::CheckBox1Click(DemoState));
}

void TForm1::CheckBox2Click() { state::CheckBox2Click(DemoState); }

void TForm1::Fall1Click()
{
    // One slot serves the example items: sender() is the object whose signal is being handled, and
    // comparing it with each entry's action finds the example. It must therefore be reached
    // through a signal, not by a plain call.
    const QObject* s = sender();
    for (const ExampleInfo& e : kExamples)
        if (s == ExampleAction(e.Item)) state::Fall1Click(DemoState, e.Item);
}

void TForm1::Fall1bisClick() { WriteMenuStartValues(ExampleMenu::Fall1bis); }
void TForm1::Fall11bisClick() { WriteMenuStartValues(ExampleMenu::Fall11bis); }
void TForm1::Fall21bisClick() { WriteMenuStartValues(ExampleMenu::Fall21bis); }
void TForm1::Fall31bisClick() { WriteMenuStartValues(ExampleMenu::Fall31bis); }
void TForm1::Fall41bisClick() { WriteMenuStartValues(ExampleMenu::Fall41bis); }

// close() goes through the window's close event, as the title bar's button does.
void TForm1::Ende1Click() { close(); }

/*
 * Fills a frame's readings with a menu's start values, either straight from a row or through the
 * setter that ChooseFromMenu calls.
 */
#include "FrameInputs.h"

#include "app/state/ExampleChoice.h"

void TakeValues(FrameInputs& in, const ValueReset& v)
{
    in.Value1 = v.Wert1;
    in.Value2 = v.Wert2;
    in.Value3 = v.Wert3;
}

void ChooseExample(TDemoState& s, FrameInputs& in, ExampleItem item)
{
    ChooseFromMenu(s, item, [&in](ValueField f, std::int32_t v) {
        switch (f) {
        // Not reached from a menu: MenuStartValue yields none for the speed.
        case ValueField::SpinEdit1: in.Speed = v; break;
        case ValueField::Wert1: in.Value1 = v; break;
        case ValueField::Wert2: in.Value2 = v; break;
        case ValueField::Wert3: in.Value3 = v; break;
        }
    });
}

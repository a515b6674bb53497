#include "FrameInputs.h"

void TakeValues(FrameInputs& in, const ValueReset& v)
{
    in.Value1 = v.Wert1;
    in.Value2 = v.Wert2;
    in.Value3 = v.Wert3;
}

void ChooseExample(TDemoState& s, FrameInputs& in, ExampleItem item)
{
    TakeValues(in, state::FallBisValues(state::MenuOf(item)));
    state::Fall1Click(s, item);
}

#pragma once
// An empty polymorphic class kept for the layout of the model unit; nothing creates one.

class C_Object
{
public:
    virtual ~C_Object() = default;
    virtual void Reserved() {}
};

#pragma once

// A meter: the level it shows, and the level of its marker line, each from 0 to 1.
class WidgetLevels
{
public:
    virtual void ShowLevel(float level) = 0;
    virtual void ShowMarkerLevel(float level) = 0;

protected:
    ~WidgetLevels() = default;
};

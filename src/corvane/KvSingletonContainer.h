#pragma once
#include "app/SingletonContainer.h"

// Brings the application-wide managers into being in their fixed order, loads the settings once all exist,
// and deletes them in their fixed order.
class KvSingletonContainer : public app::SingletonContainer
{
public:
    KvSingletonContainer();
    ~KvSingletonContainer() override;
};

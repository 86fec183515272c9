#pragma once
// The build cursor's template ("Cursor": the cursor with its reticle and, below it, the tractor
// beam, hidden while empty-handed) and the shop pieces the arena's templates add: a shop's price
// slot and a base's refusal glow.

#include "engine/GameObject.h"
#include "engine/Mathf.h"

class BankNoMoneyFade;
class EnergySlot;
class Infrastructure;
class Shop;

struct BuildTemplates {
    BuildTemplates() = delete;

    // Registering again replaces the factory.
    static void Register();
    // The price slot under the shop's object, at the local position; base shops' balls fly from and
    // to bankEntryExit when given.
    static EnergySlot& AddPriceSlot(Shop& shop, const engine::Vector3& at,
                                    engine::GameObject* bankEntryExit = nullptr);
    // The glow on the bank's object, as large as the object's scale.
    static BankNoMoneyFade& AddNoMoneyGlow(Infrastructure& infra, engine::GameObject& bank);
};

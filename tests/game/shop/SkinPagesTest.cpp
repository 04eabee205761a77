/*
 * Checks the skin catalogue against the pictures in the content folder, and checks which texture
 * keys can be found at all. The first test walks the three skin lists, tests each record by itself
 * and gathers icons and fills into sets, whose sizes at the end tell whether anything repeats.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "platform/render/Textures.h"
#include "support/TestEngine.h"

using game::SyringaSkinData;
using game::SyringeSkinData;
using testing_support::TestEngine;

TEST(SkinPages, EveryPageIsAFullGridOfDistinctSkinsWithTheirPicturesAndFills)
{
    TestEngine test{POPSHOT_CONTENT_DIR};
    engine::Ref<SyringeSkinData> catalogue = test.assets->Data<SyringeSkinData>("shooting/SyringeSkins");
    ASSERT_TRUE(catalogue);
    // No two skins share an icon, nor a fill colour and texture.
    std::set<std::string> icons;
    // The alpha is left out, so two fills that differ only in alpha count as the same.
    std::set<std::tuple<std::string, float, float, float>> fills;
    const engine::SpriteAtlas& atlas = engine::SpriteAtlas::Get();
    struct Page {
        // Refers to the catalogue's own list, so the catalogue has to outlive the page.
        const std::vector<engine::Ref<SyringaSkinData>>& records;
        bool advertPriced;
    };
    for (const Page& page : {Page{catalogue->CamonSkins, false}, Page{catalogue->RareSkins, false}, Page{catalogue->EpicSkins, true}}) {
        // Nine fills the grid of a shop page.
        EXPECT_GE(page.records.size(), 9u);
        for (const engine::Ref<SyringaSkinData>& record : page.records) {
            ASSERT_TRUE(record);
            const std::string& name = record->Prefab.Key;
            EXPECT_NE(atlas.Find(record->sprite), nullptr) << name << ": no icon " << record->sprite;
            EXPECT_FALSE(record->EnemyFillTexture.empty()) << name;
            EXPECT_NE(engine::Textures::Find(record->EnemyFillTexture), nullptr) << name << ": no fill " << record->EnemyFillTexture;
            // Coins buy common and rare skins at random; epic ones are unlocked by adverts on the item.
            EXPECT_EQ(record->IsAdPrice, page.advertPriced) << name;
            if (page.advertPriced)
                EXPECT_GT(record->Price, 1) << name;
            icons.insert(record->sprite);
            const engine::Color& colour = record->EnemyFillColor;
            fills.insert({record->EnemyFillTexture, colour.r, colour.g, colour.b});
        }
    }
    // Sets drop duplicates, so 27 records with one shared icon would leave 26 icons.
    const std::size_t skins = catalogue->CamonSkins.size() + catalogue->RareSkins.size() + catalogue->EpicSkins.size();
    EXPECT_EQ(icons.size(), skins);
    EXPECT_EQ(fills.size(), skins);
}

TEST(SkinPages, AContentPictureKeyCannotLeaveTheContentFolder)
{
    TestEngine test{POPSHOT_CONTENT_DIR};
    // This key has to resolve, or the null results after it would prove nothing.
    EXPECT_NE(engine::Textures::Find("fills/Sparkle"), nullptr);
    EXPECT_EQ(engine::Textures::Find("../content/fills/Sparkle"), nullptr);
    EXPECT_EQ(engine::Textures::Find("/etc/passwd"), nullptr);
    EXPECT_EQ(engine::Textures::Find("fills/NoSuchFill"), nullptr);
}

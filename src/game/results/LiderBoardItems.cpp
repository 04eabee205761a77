/*
 * Holds the data of one leaderboard row and copies it into whichever text and image widgets are
 * linked. The two Set overloads end in UpdateData, which redraws the whole row, while SetRank and
 * SetCoin touch a single number and suit per-frame counting.
 */
#include "game/results/LiderBoardItems.h"

#include <cstdio>

#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void LiderBoardItems::Set(int rang, int money, const std::string& flag, const std::string& Nik)
{
    Ranking = rang;
    Set(money, flag, Nik);
}

void LiderBoardItems::Set(int money, const std::string& flag, const std::string& Nik)
{
    Money = money;
    Flag = flag;
    Nikname = Nik;
    UpdateData();
}

void LiderBoardItems::UpdateData()
{
    if (RangText)
        RangText->SetText(ConvertRanking(Ranking));
    if (MoneyText)
        MoneyText->SetText(std::to_string(Money));
    if (NiknameText)
        NiknameText->SetText(Nikname);
    if (img)
        img->Sprite = Flag;
}

void LiderBoardItems::SetRank(int value)
{
    // Only the text changes and Ranking keeps its value, so a later UpdateData shows the stored
    // rank again.
    if (RangText)
        RangText->SetText(ConvertRanking(value));
}

void LiderBoardItems::SetCoin(int value)
{
    Money = value;
    if (MoneyText)
        MoneyText->SetText(std::to_string(value));
}

void LiderBoardItems::PlayParticles()
{
    for (const engine::Ref<engine::ParticleSystem>& effect : particles) {
        if (!effect)
            continue;
        // The effects become siblings of the row, so scaling or moving the row afterwards no
        // longer affects them.
        effect->GetTransform().SetParent(GetTransform().Parent());
        effect->Play();
    }
}

std::string LiderBoardItems::ConvertRanking(int startNumber)
{
    if (startNumber <= 1000)
        return std::to_string(startNumber);
    char rest[8];
    // The remainder is padded to three digits: 12045 gives 12 and "045", shown as 12,045. Without
    // the padding it would read 12,45.
    std::snprintf(rest, sizeof rest, "%03d", startNumber % 1000);
    return std::to_string(startNumber / 1000) + "," + rest;
}

void LiderBoardItems::Register(engine::Registry& registry)
{
    registry.Component<LiderBoardItems>("LiderBoardItems")
        .Field("Ranking", &LiderBoardItems::Ranking)
        .Field("Money", &LiderBoardItems::Money)
        .Field("Flag", &LiderBoardItems::Flag)
        .Field("Nikname", &LiderBoardItems::Nikname)
        .Field("RangText", &LiderBoardItems::RangText)
        .Field("MoneyText", &LiderBoardItems::MoneyText)
        .Field("NiknameText", &LiderBoardItems::NiknameText)
        .Field("img", &LiderBoardItems::img)
        .Field("particles", &LiderBoardItems::particles)
        .Method("UpdateData", &LiderBoardItems::UpdateData)
        .Method("PlayParticles", &LiderBoardItems::PlayParticles);
}

}

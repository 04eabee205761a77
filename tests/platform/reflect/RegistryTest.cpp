#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/reflect/Codec.h"
#include "platform/reflect/Registry.h"

using namespace engine;

namespace {

struct RegistryBaseRecord {
    int Hits = 0;
    void Hit() { ++Hits; }
    virtual ~RegistryBaseRecord() = default;
};

struct RegistryDerivedRecord : RegistryBaseRecord {
    float Size = 0.0f;
};

}

// Inherited fields and methods reach the base through its table, which must live as long as the
// registry, even when a later registration takes the base's name (the registry warns and goes on).
TEST(Registry, InheritedFieldsAndMethodsOutliveTheBaseBeingRegisteredAgain)
{
    Registry registry;
    registry.Record<RegistryBaseRecord>("Base").Field("Hits", &RegistryBaseRecord::Hits).Method("Hit", &RegistryBaseRecord::Hit);
    registry.Record<RegistryDerivedRecord>("Derived").Inherits<RegistryBaseRecord>().Field("Size", &RegistryDerivedRecord::Size);
    registry.Record<RegistryBaseRecord>("Base");

    const TypeInfo* derived = registry.Find("Derived");
    ASSERT_NE(derived, nullptr);
    RegistryDerivedRecord record;
    ReadContext reading(registry, "test");
    ASSERT_NE(derived->FindField("Hits"), nullptr);
    EXPECT_TRUE(derived->FindField("Hits")->Read(&record, nlohmann::json(4), reading));
    EXPECT_TRUE(derived->FindField("Size")->Read(&record, nlohmann::json(1.5), reading));
    derived->FindMethod("Hit")->Call(&record, MethodArg{});
    EXPECT_EQ(record.Hits, 5);
    EXPECT_FLOAT_EQ(record.Size, 1.5f);
    WriteContext writing(nullptr);
    EXPECT_EQ(derived->FindField("Hits")->Write(&record, writing), nlohmann::json(5));
}

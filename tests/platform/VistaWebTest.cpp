#include "platform/VistaWeb.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

TEST(VistaWeb, WithoutTheModuleThereIsNoView)
{
    EXPECT_EQ(CreaVistaWeb("/nessuna/cartella/KorvineMappa.so", nullptr), nullptr);
    EXPECT_EQ(ModuloVistaWeb("/programma/"), "/programma/KorvineMappa.so");
}

} // namespace
} // namespace korvine

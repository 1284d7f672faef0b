#include "common/TAchaRegistro.h"
#include "ui/forms/TMostraCaption.h"
#include "ui/forms/TMostraCaption2.h"
#include "ui/forms/TSearchQuery.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

// Freeing an object the caller keeps on the stack must not delete it: it
// empties it, and the object stays usable until its scope ends.
TEST(Liberar, EmptiesObjectsThatLiveOnTheStack)
{
    TSearchQuery pesquisa;
    pesquisa.Tabela = "CLIENTES";
    pesquisa.CodGrid = 7;
    pesquisa.Liberar();
    EXPECT_TRUE(pesquisa.Tabela.isEmpty());
    EXPECT_EQ(pesquisa.CodGrid, 0);

    TMostraCaption caption;
    caption.CampoChave = "CL_REGISTRO";
    caption.Liberar();
    EXPECT_TRUE(caption.CampoChave.isEmpty());

    TMostraCaption2 caption2;
    caption2.Codigo1 = "1";
    caption2.Liberar();
    EXPECT_TRUE(caption2.Codigo1.isEmpty());

    kv::TAchaRegistro acha;
    acha.Tabela = "EMPRESAS";
    acha.Liberar();
    EXPECT_TRUE(acha.Tabela.isEmpty());
}

}  // namespace
}  // namespace kv::ui

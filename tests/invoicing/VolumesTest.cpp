#include "NotaSaidaFixture.h"

#include "invoicing/VolumesPesos.h"

namespace kv::test {
namespace {

using VolumesTest = NotaSaidaTest;

TEST_F(VolumesTest, PackagesAreCountedFromTheProductsPackaging)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_PESO, PR_QTDEMBALAGEM, PR_PESOEMBALAGEM, GR_REGISTRO) "
         "values (1, '0001', 0.5, 10, 0.2, 3)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_PESO, PR_QTDEMBALAGEM) values (2, '0001', 1, 0)");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_PESO, PR_QTDEMBALAGEM) values (3, '0001', 1, 0.5)");
    const struct {
        int produto;
        double quantidade;
        double volumes, liquido, bruto;
    } casos[] = {
        {1, 25, 3, 12.5, 13.1},  // 2.5 packages, a part one counts whole
        {1, 20, 2, 10, 10.4},
        {2, 25, 25, 25, 25},     // no packaging: one volume a unit
        {3, 25, 25, 25, 25},     // less than one unit a package: as none
    };
    for (const auto& c : casos) {
        novaNota();
        adicionarItem({}, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", c.produto);
            it.setValue("IT_QUANTIDADE", c.quantidade);
            it.setValue("IT_PESO", 1.0);
        });
        invoicing::CalcularVolumesPesos(*dm);
        ASSERT_EQ(dm->cdsPeso.size(), 1u);
        EXPECT_DOUBLE_EQ(h().field("NF_QUANTIDADE1").asDouble(), c.volumes) << c.produto << " " << c.quantidade;
        EXPECT_NEAR(h().field("NF_PESOLIQ1").asDouble(), c.liquido, 1e-9) << c.produto;
        EXPECT_NEAR(h().field("NF_PESOBRUTO1").asDouble(), c.bruto, 1e-9) << c.produto;
    }
    EXPECT_EQ(dm->cdsPeso.front().CodGrupo, 0);
    EXPECT_DOUBLE_EQ(invoicing::PesoDoProduto(1), 0.5);
    EXPECT_DOUBLE_EQ(invoicing::PesoDoProduto(99), 0.0);
}

TEST_F(VolumesTest, AnItemWithoutWeightAndAnImportInvoiceAddNothing)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_PESO, PR_QTDEMBALAGEM, PR_PESOEMBALAGEM, GR_REGISTRO) "
         "values (1, '0001', 0.5, 10, 0.2, 3)");
    novaNota();
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("PR_REGISTRO", 1);
        it.setValue("IT_QUANTIDADE", 25.0);
        it.setValue("IT_PESO", 1.0);
    });
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("PR_REGISTRO", 1);
        it.setValue("IT_QUANTIDADE", 40.0);
        it.setValue("IT_PESO", 0.0);
    });
    invoicing::CalcularVolumesPesos(*dm);
    EXPECT_DOUBLE_EQ(h().field("NF_QUANTIDADE1").asDouble(), 3);
    EXPECT_EQ(dm->cdsPeso.size(), 2u);
    EXPECT_EQ(dm->cdsPeso.front().CodGrupo, 3);

    h().setValue("NF_TIPO", "I");
    h().setValue("NF_QUANTIDADE1", 7.0);
    invoicing::CalcularVolumesPesos(*dm);
    EXPECT_DOUBLE_EQ(h().field("NF_QUANTIDADE1").asDouble(), 7);
}

}  // namespace
}  // namespace kv::test

#include "ui/SearchPresets.h"
#include "BinderFixture.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"

#include <QDialog>

namespace kv::test {
namespace {

class SearchPresetsTest : public BinderFixture {
protected:
    void TearDown() override
    {
        ModalRunner::setDriver({});
        BinderFixture::TearDown();
    }
};

TEST_F(SearchPresetsTest, DescriptorsOfCompaniesSellersAndLevels)
{
    ui::TSearchQuery empresa;
    ui::prepararPesquisaEmpresa(empresa, "TfrmEmpresas");
    EXPECT_EQ(empresa.Tabela, "Empresas");
    EXPECT_EQ(empresa.Empresa, "");
    EXPECT_EQ(empresa.CampoChave, "CecodEmp");
    EXPECT_EQ(empresa.CampoRegistro, "CeCodEmp");
    EXPECT_EQ(empresa.Titulo, "Empresas");
    EXPECT_EQ(empresa.NomeMenu, "EmpresasOriginais1");
    EXPECT_EQ(empresa.CodGrid, 7);
    EXPECT_EQ(empresa.FormCadastro, "TfrmEmpresas");
    EXPECT_FALSE(empresa.MostrarTodos);

    ui::TSearchQuery vendedor;
    ui::prepararPesquisaVendedor(vendedor, "");
    EXPECT_EQ(vendedor.Tabela, "Vendedores");
    EXPECT_EQ(vendedor.Empresa, "0001");  // the selected company
    EXPECT_EQ(vendedor.CampoChave, "Ve_Codigo");
    EXPECT_EQ(vendedor.CampoRegistro, "Ve_Registro");
    EXPECT_EQ(vendedor.NomeMenu, "Vendedores");
    EXPECT_EQ(vendedor.CodGrid, 2);

    ui::TSearchQuery mesmo;
    ui::prepararPesquisaVendedorMesmoCodigo(mesmo, "6", true);
    EXPECT_EQ(mesmo.CampoFiltro, "ve_codigo");
    EXPECT_EQ(mesmo.ValorFiltro, "6");
    EXPECT_TRUE(mesmo.PesquisarAoAbrir);
    EXPECT_EQ(mesmo.FormCadastro, "");
    EXPECT_FALSE(mesmo.MostrarStatus);
    EXPECT_FALSE(mesmo.MostrarSituacao);

    ui::TSearchQuery nivel;
    ui::prepararPesquisaNivel(nivel, "");
    EXPECT_EQ(nivel.Tabela, "pedidovendas_nivel");
    EXPECT_EQ(nivel.CampoChave, "nv_nivel");
    EXPECT_EQ(nivel.CampoRegistro, "nv_registro");
    EXPECT_EQ(nivel.Titulo, "Nível");
    EXPECT_EQ(nivel.NomeMenu, "Nivel1");
    EXPECT_EQ(nivel.CodGrid, 85);
}

TEST_F(SearchPresetsTest, CancelledSearchesGiveEmptyResults)
{
    int shown = 0;
    ModalRunner::setDriver([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected);
    });
    QString codigo = "x", registro = "y";
    ui::PesquisaEmpresa("", codigo, registro);
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(registro, "");
    codigo = registro = "x";
    ui::PesquisaVendedor("", codigo, registro);
    EXPECT_TRUE(codigo.isEmpty() && registro.isEmpty());
    codigo = registro = "x";
    ui::PesquisaNivel("", codigo, registro);
    EXPECT_TRUE(codigo.isEmpty() && registro.isEmpty());
    EXPECT_EQ(shown, 3);
}

TEST_F(SearchPresetsTest, SellerRegistryByCode)
{
    int shown = 0;
    ModalRunner::setDriver([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected);
    });
    QString registro;
    ui::PegarRegistroVendedor("5", "", registro);
    EXPECT_EQ(registro, "10");
    ui::PegarRegistroVendedor("42", "", registro);
    EXPECT_EQ(registro, "0");
    EXPECT_EQ(shown, 0);
    ui::PegarRegistroVendedor("6", "", registro);  // two sellers: the chooser, cancelled
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(registro, "");
}

}  // namespace
}  // namespace kv::test

#include "ui/forms/TfgpPesqQ.h"

namespace kv::test {
namespace {

TEST_F(SearchPresetsTest, ChosenSellerComesBackAsCodeAndRegistry)
{
    ModalRunner::setDriver([](QDialog& dialog) {
        auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
        form.show();
        form.SpBtPesquisaClick();  // empty text: every seller of the company
        if (!form.query() || !form.query()->locate("VE_REGISTRO", 11))
            return int(QDialog::Rejected);
        form.DBGrid1DblClick();
        return form.result();
    });
    QString codigo, registro;
    ui::PesquisaVendedor("", codigo, registro);
    EXPECT_EQ(codigo, "6");
    EXPECT_EQ(registro, "11");
}

}  // namespace
}  // namespace kv::test

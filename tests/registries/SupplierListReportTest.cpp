/*
 * Checks the supplier list report at two levels, against four suppliers inserted before each test.
 * Some tests call SupplierListReport directly, running the SQL and named parameters that montar
 * builds or comparing its error codes and column texts. The others drive the query form through
 * its named controls, with preview and print callbacks that store the document in mostrado_
 * instead of showing it. An empty mostrado_ therefore means the form refused to produce a report,
 * and boxes_ holds the message it gave.
 */
#include "registries/ReportLogoCases.h"
#include "registries/SupplierListReport.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/forms/TFrmConsultaFornecedor.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>
#include <optional>

namespace kv::registries {
namespace {

using Relatorio = SupplierListReport;

class SupplierListReportTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the inserts below need the database it prepares.
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        // This caption is the one TheFormsMessages expects on the box for an unknown supplier
        // code.
        c.caption = QStringLiteral("Compras");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_FORNECEDORCOD = QStringLiteral("0001");
        c.EM_RAZAO = QStringLiteral("KORVANE LTDA");
        users::configModulos().Usuario = 0;
        // The codes run against the alphabet, 0001 METALURGIA and 0002 BEBIDAS, so grouping by
        // description gives another order than grouping by code.
        exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0001', 'METALURGIA')");
        exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0002', 'BEBIDAS')");
        // Keys also run against the name order: ZETA has key 1 but must be listed last.
        fornecedor(1, "0001", "00001", "ZETA METAIS", "J", "A", "0001");
        fornecedor(2, "0001", "00002", "ALFA BEBIDAS", "J", "A", "0002");
        // The only supplier of company 0002. It repeats the reduced code 00001 of ZETA, so only
        // the key tells the two apart.
        fornecedor(3, "0002", "00001", "BETA", "F", "I", "0001", "2026-03-10");
        fornecedor(4, "0001", "00003", "GAMA", "F", "I", "", "2025-01-05");
    }
    void TearDown() override
    {
        // The form goes first, while the settings and the database still exist and before the
        // members its callbacks write to.
        form_.reset();
        // The settings outlive the test, so they return to their defaults to keep one case from
        // affecting the next.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // An empty atividade and a null inativo are stored as SQL NULL. All rows share one CNPJ, and
    // only type F gets a CPF, one of ten digits, which documento prints as an empty text.
    void fornecedor(int chave, const char* empresa, const char* reduzido, const char* razao, const char* tipo,
                    const char* status, const char* atividade, const char* inativo = nullptr)
    {
        insert(
            "INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA, FO_TIPO, "
            "FO_STATUS, AT_CODIGO, FO_DTAINATIVO, FO_CNPJ, FO_CPF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {chave, empresa, reduzido, razao, QString(razao).left(10), tipo, status,
             *atividade ? QVariant(atividade) : QVariant(),
             inativo ? QVariant(QDate::fromString(inativo, Qt::ISODate)) : QVariant(), "12345678000195",
             *tipo == 'F' ? QVariant("1234567890") : QVariant()});
    }
    // The razão of the rows the statement of the filter lists, in order.
    QStringList listados(const Relatorio::Filtro& filtro)
    {
        const Relatorio::Consulta c = Relatorio::montar(filtro);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_EQ(c.erro, Relatorio::Erro::Nenhum);
        db::DataSet q;
        q.setSql(c.sql);
        for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QStringList nomes;
        for (q.first(); !q.eof(); q.next())
            nomes << q.value("FO_RAZAO").toString();
        return nomes;
    }
    TFrmConsultaFornecedor& abrir()
    {
        form_ = std::make_unique<TFrmConsultaFornecedor>();
        // The unique_ptr owns the form. With delete-on-close left on, closing the window would
        // free it and reset() would free it a second time.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_->visualizar = [this](const ui::ReportDocument& d) { mostrado_ = d; };
        // Only this callback sets copias_, so a value other than 0 proves that the print path ran
        // and not the preview.
        form_->imprimir = [this](const ui::ReportDocument& d, int copias) {
            mostrado_ = d;
            copias_ = copias;
        };
        form_->show();
        return *form_;
    }
    std::unique_ptr<TFrmConsultaFornecedor> form_;
    std::optional<ui::ReportDocument> mostrado_;
    int copias_ = 0;
};

TEST_F(SupplierListReportTest, FiltersSelectTheSuppliers)
{
    Relatorio::Filtro todos;
    EXPECT_EQ(listados(todos), (QStringList{"ALFA BEBIDAS", "BETA", "GAMA", "ZETA METAIS"}));

    Relatorio::Filtro empresa;
    empresa.empresa = "0001";
    EXPECT_EQ(listados(empresa), (QStringList{"ALFA BEBIDAS", "GAMA", "ZETA METAIS"}));

    Relatorio::Filtro um;
    // This is the key CFCODIGO, not the reduced code: 3 finds BETA although its reduced code is
    // 00001.
    um.fornecedor = 3;
    EXPECT_EQ(listados(um), QStringList{"BETA"});

    Relatorio::Filtro ativos;
    ativos.situacao = Relatorio::Situacao::Ativo;
    ativos.tipo = Relatorio::Tipo::Juridica;
    EXPECT_EQ(listados(ativos), (QStringList{"ALFA BEBIDAS", "ZETA METAIS"}));

    // Inactive without dates: no date condition.
    Relatorio::Filtro inativos;
    inativos.situacao = Relatorio::Situacao::Inativo;
    inativos.dataInicial = "  /  /  ";
    // Both inactive suppliers left after this date, on 2025-01-05 and 2026-03-10. If the final
    // date were applied without an initial one, the list would be empty.
    inativos.dataFinal = "01/01/25";
    EXPECT_EQ(listados(inativos), (QStringList{"BETA", "GAMA"}));
    inativos.dataInicial = "01/03/26";
    // BETA became inactive on 10/03/26 itself, so it checks the upper limit, while GAMA falls
    // before the range.
    inativos.dataFinal = "10/03/26";  // the whole final day
    EXPECT_EQ(listados(inativos), QStringList{"BETA"});

    // Lines of business: grouped by their description, each by name.
    Relatorio::Filtro ramos;
    ramos.tipo = Relatorio::Tipo::Juridica;
    // Each code gets its own numbered parameter, :AT0 and :AT1 here, while the person type is
    // written into the statement as a literal.
    ramos.atividades = {"0001", "0002"};
    const Relatorio::Consulta c = Relatorio::montar(ramos);
    EXPECT_TRUE(c.agrupar);
    EXPECT_TRUE(c.sql.contains(" Where a.fo_tipo = 'J' And (a.at_codigo in (:AT0, :AT1))"))
        << c.sql.toStdString();
    EXPECT_EQ(listados(ramos), (QStringList{"ALFA BEBIDAS", "ZETA METAIS"}));
    EXPECT_FALSE(Relatorio::montar(todos).agrupar);
}

// Two blank dates are accepted, but an initial date demands a final one. A date must also exist in
// the calendar: 31/02/26 fits the mask and is still refused.
TEST_F(SupplierListReportTest, DatesOfTheInactiveRange)
{
    const struct {
        const char* inicial;
        const char* final;
        Relatorio::Erro erro;
    } casos[] = {
        {"  /  /  ", "  /  /  ", Relatorio::Erro::Nenhum},
        {"01/02/26", "  /  /  ", Relatorio::Erro::DataFinal},
        {"01/02/26", "31/02/26", Relatorio::Erro::DataFinal},
        {"32/01/26", "01/02/26", Relatorio::Erro::DataInicial},
        {"01/02/26", "28/02/26", Relatorio::Erro::Nenhum},
    };
    for (const auto& c : casos) {
        Relatorio::Filtro f;
        f.situacao = Relatorio::Situacao::Inativo;
        f.dataInicial = c.inicial;
        f.dataFinal = c.final;
        EXPECT_EQ(Relatorio::montar(f).erro, c.erro) << c.inicial << " " << c.final;
    }
    EXPECT_EQ(Relatorio::mensagem(Relatorio::Erro::DataFinal), QString::fromUtf8("Data final inválida !"));
    // Two-digit years fall around this one.
    EXPECT_EQ(Relatorio::dataHora("05/06/07", QTime(0, 0)).date(), QDate(2007, 6, 5));
    // The day is read before the month, so 05/06 is the fifth of June.
    EXPECT_EQ(Relatorio::dataHora("05/06/99", QTime(0, 0)).date(), QDate(1999, 6, 5));
}

TEST_F(SupplierListReportTest, ColumnTexts)
{
    // The type in the first argument decides whether the CNPJ in the second or the CPF in the
    // third is formatted.
    EXPECT_EQ(Relatorio::documento("J", "12345678000195", ""), "12.345.678/0001-95");
    EXPECT_EQ(Relatorio::documento("F", "", "12345678901"), "123.456.789-01");
    EXPECT_EQ(Relatorio::documento("F", "", "1234567890"), "");  // a CPF of other than 11 characters
    // The first four digits become the area code with their leading zeros kept, and the other
    // eight are split in the middle.
    EXPECT_EQ(Relatorio::telefone("001155551234"), "(0011) 5555-1234");
    EXPECT_EQ(Relatorio::telefone(""), "");
    EXPECT_EQ(Relatorio::cep("01310100"), "01310-100");
}

TEST_F(SupplierListReportTest, TheFormPreviewsTheGroupedListWithCounts)
{
    auto& f = abrir();
    EXPECT_FALSE(test::control<QLineEdit>(f, "meDtaIni")->isEnabled());
    test::control<QRadioButton>(f, "rbTipJuridica")->click();
    // The single digit is enough: the list completes it to 0001 and adds the description from
    // ATIVIDADE.
    test::typeInto(f.frmListFilt->meText, "1");
    f.frmListFilt->SpeedButton1->click();
    test::typeInto(f.frmListFilt->meText, "2");
    f.frmListFilt->SpeedButton1->click();
    EXPECT_EQ(test::captions(f.frmListFilt->lbItens), (QStringList{"0001-METALURGIA", "0002-BEBIDAS"}));
    test::typeInto(f.frmListFilt->meText, "9");
    f.frmListFilt->SpeedButton1->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código não encontrado !"));
    test::control<QCheckBox>(f, "CheckBoxEndereco")->setChecked(true);
    f.BitBtnImprimirClick();
    ASSERT_TRUE(mostrado_.has_value());
    const QString pagina = mostrado_->pageText(0);
    EXPECT_TRUE(pagina.contains("KORVANE LTDA")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QString::fromUtf8("Relatórios de Fornecedores")));
    EXPECT_TRUE(pagina.contains("Contato")) << pagina.toStdString();
    // BEBIDAS before METALURGIA, each with its count.
    const int bebidas = pagina.indexOf("BEBIDAS\n");
    const int metal = pagina.indexOf("METALURGIA\n");
    // indexOf gives -1 for a missing text, which would pass the order check below, so presence is
    // required first.
    ASSERT_GE(bebidas, 0) << pagina.toStdString();
    EXPECT_LT(bebidas, metal);
    EXPECT_EQ(pagina.count("Total Atividade:"), 2);
    EXPECT_TRUE(pagina.contains("12.345.678/0001-95"));
}

TEST_F(SupplierListReportTest, TheCompanyLogoIsDrawnInThePageHeader)
{
    casos::logoNaEmpresa(db(), "0001");
    auto& f = abrir();
    f.BitBtnImprimirClick();
    ASSERT_TRUE(mostrado_.has_value());
    // One image for each page, since the header that carries the logo is repeated on all of them.
    EXPECT_EQ(casos::imagensNoPdf(*mostrado_, home() + "/fornecedores.pdf"), mostrado_->pageCount());
    // TearDown resets only configuracaoEmpresa, so the global code has to be cleared here.
    configuracaoGlobal().codigo.clear();
}

// One form goes through all the steps, so the order matters: mostrado_ must stay empty through
// both refusals before the last step fills it.
TEST_F(SupplierListReportTest, TheFormsMessages)
{
    auto& f = abrir();
    test::typeInto(test::control<QLineEdit>(f, "edtFornecedorInicial"), "77");
    test::leaveEdit(test::control<QLineEdit>(f, "edtFornecedorInicial"));
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Código não localizado!!!"));
    EXPECT_EQ(boxes_->last().caption, "Compras");
    // The unknown code is removed so that it does not limit the report runs that follow.
    test::typeInto(test::control<QLineEdit>(f, "edtFornecedorInicial"), "");
    test::leaveEdit(test::control<QLineEdit>(f, "edtFornecedorInicial"));

    test::control<QRadioButton>(f, "rbInativo")->click();
    EXPECT_TRUE(test::control<QLineEdit>(f, "meDtaIni")->isEnabled());
    // Only digits are typed. The entry counts as a valid 01/02/26, since the complaint is about
    // the final date.
    test::typeInto(test::control<QLineEdit>(f, "meDtaIni"), "010226");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data final inválida !"));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_FALSE(mostrado_.has_value());

    // The range 01/02/26 to 02/02/26 is valid but holds neither BETA nor GAMA, so the query runs
    // and comes back empty.
    test::typeInto(test::control<QLineEdit>(f, "meDtaFim"), "020226");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Nenhum fornecedor selecionado."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    EXPECT_FALSE(mostrado_.has_value());

    // Printing without the preview sends the copies asked for.
    test::control<QRadioButton>(f, "rbTodos")->click();
    test::control<QCheckBox>(f, "cbVisualizar")->setChecked(false);
    test::control<QSpinBox>(f, "seVias")->setValue(3);
    f.BitBtnImprimirClick();
    EXPECT_TRUE(mostrado_.has_value());
    EXPECT_EQ(copias_, 3);
}

}  // namespace
}  // namespace kv::registries

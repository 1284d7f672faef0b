#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/TfrmConsultaRequisicao.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "purchasing/forms/TfrmLegendaRequisicao.h"
#include "stock/TdmEstoque.h"
#include "support/FormDriving.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The portfolio offscreen on one requisition (item 1: product 91, 10
// requested; 8 in stock), every right given.
class RequisitionPortfolioFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) VALUES (50, 5, "
             "'REPOSICAO')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, DV_REGISTRO) "
             "VALUES (70, '0001', '0020', 'CONSUMO', 1)");
        TDmRequisicao dm;
        dm.ExecutarDataServer();
        dm.NovaRequisicao(7);
        dm.requisicao.MR_REGISTRO = 50;
        QString aviso;
        ItemRequisicao* i = dm.NovoItem(QString(), aviso);
        i->PR_REGISTRO = 91;
        i->IT_QTDREQUISITADA = 10;
        i->quantidadeInformada = true;
        dm.Gravar();
        stock::Movimento m;
        m.CECODEMP = "0001";
        m.DV_REGISTRO = 1;
        m.PR_REGISTRO = 91;
        m.EMT_REGISTRO = 1;
        m.EMT_TIPO = "E";
        m.EM_DATA = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
        m.EM_QTDE = Decimal(8);
        m.ALTERA_CUSTO = "N";
        db::UnitOfWork work;
        stock::TdmEstoque::compartilhado()->IncluirMovimento(m);
        work.commit();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        todos_ = r;
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    // The decisions dialog: the first row marked with `quantidade`, saved.
    static ModalRunner::Driver decidir(const char* quantidade, const char* operacao = "")
    {
        return [=](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmItensAprovados&>(d);
            dialogo.AlternarMarca(0);
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.EdOperacao->setText(operacao);
            dialogo.BtnGravar->click();
            return dialogo.result();
        };
    }
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    users::Rights todos_;
};

TEST_F(RequisitionPortfolioFormTest, ABuyAServiceAndTheirReversalsFromTheButtons)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    boxes_->clear();
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Nenhuma requisição selecionada"});
    form.CbSituacao->setCurrentIndex(9);  // "Todas": the requisition stays listed as it moves on
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), " Total de Requisição: 1");
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00") << "the branch's stock";
    EXPECT_EQ(form.GridItens->item(0, 0)->background().color(), QColor(205, 255, 155))
        << "nothing to serve yet: the stock covers it";

    ModalRunner::setDriver(decidir("4"));
    form.BtnComprar->click();
    EXPECT_EQ(form.GridItens->item(0, 6)->text(), "4,00") << "being bought";
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Comprando Parcialmente");
    ASSERT_EQ(form.GridHistorico->rowCount(), 1);
    EXPECT_EQ(form.GridHistorico->item(0, 2)->text(), "Comprando");
    EXPECT_EQ(form.BtnEstornar->text(), "Estornar Compra");
    takeShot(form, "requisition_portfolio");

    form.BtnEstornar->click();
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Stand By");
    EXPECT_EQ(form.GridHistorico->item(0, 2)->text(), "Est Compra");
    EXPECT_FALSE(form.BtnEstornar->isVisibleTo(&form)) << "a reversed row has no reversal";

    // Serving 4: the stock goes down; its reversal brings it back.
    ModalRunner::setDriver(decidir("4", "0020"));
    form.BtnAtender->click();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "4,00");
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Atendida Parcialmente");
    EXPECT_EQ(form.BtnEstornar->text(), "Estornar Atendimento");
    form.BtnEstornar->click();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00");

    // Without the rights the reversals are not offered.
    users::Rights sem = todos_;
    sem.VisualizaLog = false;
    ModalRunner::setDriver(decidir("2", "0020"));
    form.BtnAtender->click();
    form.setDireitos(sem);
    EXPECT_FALSE(form.BtnEstornar->isVisibleTo(&form));
}

TEST_F(RequisitionPortfolioFormTest, AFullyBoughtItemAndTheLegend)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    ModalRunner::setDriver(decidir("10"));
    form.BtnComprar->click();
    boxes_->clear();
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Requisição 100% comprada"});
    boxes_->clear();
    form.BtnRejeitar->click();
    EXPECT_EQ(textos(), QStringList{"Não há quantidade a comprar para ser rejeitada."});

    QString titulo;
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        takeShot(d, "requisition_legend");
        return int(QDialog::Rejected);
    });
    form.LegendaClick();
    EXPECT_EQ(titulo, "Legenda");
    EXPECT_EQ(CorDaLinha(CorItemRequisicao::SemSaldo, true), QColor(255, 83, 83));
}

}  // namespace
}  // namespace kv::purchasing

#include "finance/titles/forms/PlanCodeWindow.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "ui/forms/NamedWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <exception>
#include <utility>

namespace kv::finance::titles {

PlanCodeWindow::PlanCodeWindow(const QString& nome, const Plano& plano, QWidget* parent)
    : TKvRegistryForm(nome, parent), plano_(plano)
{
}

QString PlanCodeWindow::coluna(const char* nome) const
{
    return plano_.prefixo + QString::fromLatin1(nome);
}

void PlanCodeWindow::criarCodigoEContas()
{
    QWidget* p = TaShPadrao;
    DBEdCod1 = ui::namedWidget<QLineEdit>(p, "DBEdCod1");
    DBEdCod2 = ui::namedWidget<QLineEdit>(p, "DBEdCod2");
    for (QLineEdit* e : {DBEdCod1, DBEdCod2}) {
        e->setMaxLength(3);
        e->setValidator(new QIntValidator(0, 999, e));
        e->setMaximumWidth(plano_.larguraCodigo);
    }
    LbCodigo = ui::namedWidget<QLabel>(p, "LbCodigo");
    DBEdDesc1 = ui::namedWidget<QLineEdit>(p, "DBEdDesc1");
    DBEdDesc1->setMaxLength(40);
    DBEdDesc2 = ui::namedWidget<QLineEdit>(p, "DBEdDesc2");
    DBEdDesc2->setMaxLength(40);
    DBEdCtDeb = ui::namedWidget<QLineEdit>(p, "DBEdCtDeb");
    DBEdCtCre = ui::namedWidget<QLineEdit>(p, "DBEdCtCre");
    SbCtDeb = ui::namedWidget<QToolButton>(p, "SbCtDeb");
    SbCtCre = ui::namedWidget<QToolButton>(p, "SbCtCre");
    LbCtDeb = ui::namedWidget<QLabel>(p, "LbCtDeb");
    LbCtCre = ui::namedWidget<QLabel>(p, "LbCtCre");
    LbGrauDeb = ui::namedWidget<QLabel>(p, "LbGrauDeb");
    LbGrauCre = ui::namedWidget<QLabel>(p, "LbGrauCre");
    LbGrupoDeb = ui::namedWidget<QLabel>(p, "LbGrupoDeb");
    LbGrupoCre = ui::namedWidget<QLabel>(p, "LbGrupoCre");
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        e->setMaxLength(5);
        e->setMaximumWidth(80);
    }
    for (QToolButton* b : {SbCtDeb, SbCtCre})
        b->setText(QStringLiteral("..."));
}

void PlanCodeWindow::criarContasCompletas()
{
    QWidget* p = TaShPadrao;
    DBEdContaCompleta = ui::namedWidget<QLineEdit>(p, "DBEdContaCompleta");
    DBEdContaCompleta->setMaxLength(15);
    DBEdContaCompletaCred = ui::namedWidget<QLineEdit>(p, "DBEdContaCompletaCred");
    DBEdContaCompletaCred->setMaxLength(15);
    DBChRedutor = ui::namedCheckBox(p, "DBChRedutor", QStringLiteral("Redutor"));
    DBChJuros = ui::namedCheckBox(p, "DBChJuros", QStringLiteral("Juros"));
    DBChMulta = ui::namedCheckBox(p, "DBChMulta", QStringLiteral("Multa"));
    DBChDesconto = ui::namedCheckBox(p, "DBChDesconto", QStringLiteral("Desconto"));
}

int PlanCodeWindow::dispor(QGridLayout* g)
{
    QWidget* p = TaShPadrao;
    const auto rotulo = [p](const QString& t) { return new QLabel(t, p); };
    int l = 0;
    g->addWidget(rotulo(QString::fromUtf8("Código")), l, 0);
    g->addWidget(DBEdCod1, l, 1);
    g->addWidget(DBEdCod2, l, 2);
    g->addWidget(LbCodigo, l++, 3);
    g->addWidget(rotulo(QString::fromUtf8("Descrição")), l, 0);
    g->addWidget(DBEdDesc1, l++, 1, 1, plano_.colunasDescricao);
    g->addWidget(rotulo(QString::fromUtf8("Histórico Contábil")), l, 0);
    g->addWidget(DBEdDesc2, l++, 1, 1, plano_.colunasDescricao);
    const struct {
        const char* rotulo;
        QLineEdit* edit;
        QToolButton* botao;
        QLabel* nome;
        QLabel* grau;
        QLabel* grupo;
    } linhas[] = {{"Débito", DBEdCtDeb, SbCtDeb, LbCtDeb, LbGrauDeb, LbGrupoDeb},
                  {"Crédito", DBEdCtCre, SbCtCre, LbCtCre, LbGrauCre, LbGrupoCre}};
    for (const auto& c : linhas) {
        g->addWidget(rotulo(QString::fromUtf8(c.rotulo)), l, 0);
        g->addWidget(c.edit, l, 1);
        g->addWidget(c.botao, l, 2);
        g->addWidget(c.nome, l, 3);
        g->addWidget(c.grau, l, 4);
        g->addWidget(c.grupo, l++, 5);
    }
    g->addWidget(rotulo(QString::fromUtf8("Conta Contábil Analítica Débito")), l, 0);
    g->addWidget(DBEdContaCompleta, l++, 1, 1, plano_.colunasContaCompleta);
    g->addWidget(rotulo(QString::fromUtf8("Conta Contábil Analítica Crédito")), l, 0);
    g->addWidget(DBEdContaCompletaCred, l++, 1, 1, plano_.colunasContaCompleta);
    return l;
}

void PlanCodeWindow::ligarCampos(db::DataSet* tabela)
{
    tabela_ = tabela;
    const std::pair<const char*, QLineEdit*> campos[] = {{"COD1", DBEdCod1},
                                                         {"COD2", DBEdCod2},
                                                         {"DESC1", DBEdDesc1},
                                                         {"DESC2", DBEdDesc2},
                                                         {"CTDEB", DBEdCtDeb},
                                                         {"CTCRE", DBEdCtCre},
                                                         {"CONTACOMPLETA", DBEdContaCompleta},
                                                         {"CONTACOMPLETACRED", DBEdContaCompletaCred}};
    for (const auto& [campo, w] : campos)
        new db::FieldBinder(tabela_, coluna(campo), w);
}

void PlanCodeWindow::ligarSinais()
{
    const auto rotuloCodigo = [this] { LbCodigo->setText(codigoMostrado()); };
    connect(DBEdCod1, &QLineEdit::textChanged, this, rotuloCodigo);
    connect(DBEdCod2, &QLineEdit::textChanged, this, rotuloCodigo);
    connect(DBEdCod1, &QLineEdit::editingFinished, this, &PlanCodeWindow::DBEdCod1Exit);
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ContaExit(e); });
        registrarPesquisaF2(e, [this, e] { ContaPesquisa(e); });
    }
    connect(SbCtDeb, &QToolButton::clicked, this, [this] { ContaPesquisa(DBEdCtDeb); });
    connect(SbCtCre, &QToolButton::clicked, this, [this] { ContaPesquisa(DBEdCtCre); });
}

QString PlanCodeWindow::codigoMostrado() const
{
    return plano_.codigo(DBEdCod1->text(), DBEdCod2->text());
}

PlanCodeWindow::Conta PlanCodeWindow::conta(QLineEdit* edit) const
{
    if (edit == DBEdCtDeb)
        return {DBEdCtDeb, LbCtDeb, LbGrauDeb, LbGrupoDeb, coluna("CTDEB")};
    return {DBEdCtCre, LbCtCre, LbGrauCre, LbGrupoCre, coluna("CTCRE")};
}

void PlanCodeWindow::limparContas()
{
    for (QLabel* l : {LbCtDeb, LbCtCre, LbGrauDeb, LbGrauCre, LbGrupoDeb, LbGrupoCre})
        l->clear();
}

int PlanCodeWindow::registroAtual() const
{
    return tabela_->isOpen() && !tabela_->isEmpty() ? tabela_->value(coluna("REGISTRO")).toInt() : 0;
}

void PlanCodeWindow::DBEdCod1Exit()
{
    if (tabela_->state() != db::DataSet::State::Insert)
        return;
    const int item = plano_.proximoItem(empresaRegistro(), DBEdCod1->text().trimmed().toInt());
    tabela_->setValue(coluna("COD2"), item);
}

bool PlanCodeWindow::chaveLivre()
{
    const QString grupo = DBEdCod1->text().trimmed();
    const QString item = DBEdCod2->text().trimmed();
    try {
        if (!grupo.isEmpty() && !item.isEmpty() &&
            plano_.codigoCadastrado(empresaRegistro(), grupo.toInt(), item.toInt())) {
            MessageService::error(legenda(), QStringLiteral("Este código já cadastrado."));
            DBEdCod1->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return false;
    }
    for (QLineEdit* e : {DBEdCod1, DBEdCod2})
        if (e->text().trimmed().isEmpty()) {
            MessageService::error(legenda(), QString::fromUtf8("Código inválido."));
            e->setFocus();
            return false;
        }
    return true;
}

void PlanCodeWindow::antesDoPost(db::Transaction&)
{
    if (tabela_->state() == db::DataSet::State::Insert)
        tabela_->setValue(QStringLiteral("CECODEMP"), empresaRegistro());
    else
        chaveEditada_ = tabela_->value(coluna("REGISTRO"));
}

QVariant PlanCodeWindow::chaveAposGravar(bool novo)
{
    return novo ? QVariant(0) : chaveEditada_;
}

void PlanCodeWindow::esquecerChave()
{
    chaveEditada_.clear();
}

}  // namespace kv::finance::titles

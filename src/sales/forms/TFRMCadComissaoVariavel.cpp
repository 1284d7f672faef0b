#include "sales/forms/TFRMCadComissaoVariavel.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "sales/CommissionTables.h"
#include "sales/forms/RegistryNavigationEnds.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace kv::sales {

namespace {

int buscarTabela()
{
    QString codigo, registro;
    ui::PesquisaTabelaComissao(QString(), codigo, registro);
    return codigo.trimmed().isEmpty() ? 0 : registro.toInt();
}

}  // namespace

TFRMCadComissaoVariavel::TFRMCadComissaoVariavel(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("FRMCadComissaoVariavel"), parent), pesquisaTabela(&buscarTabela)
{
    PaCoPadrao->setTabText(0, QStringLiteral("Cadastro"));
    auto* g = new QGridLayout(TaShPadrao);
    DBEdTabela = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdTabela");
    DBEdTabela->setMaxLength(1);
    DBEdTabela->setMaximumWidth(40);
    ui::setUpperCase(DBEdTabela);
    DBEdDias = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDias");
    DBEdDias->setValidator(new QIntValidator(0, 99999, DBEdDias));
    DBEdDias->setMaximumWidth(80);
    DBEdPercentual = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdPercentual");
    DBEdPercentual->setMaximumWidth(120);
    DBEdPercentual->setAlignment(Qt::AlignRight);
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Tabela:"), TaShPadrao), l, 0);
    g->addWidget(DBEdTabela, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Dias:"), TaShPadrao), l, 0);
    g->addWidget(DBEdDias, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Percentual:"), TaShPadrao), l, 0);
    g->addWidget(DBEdPercentual, l++, 1);
    g->setRowStretch(l, 1);
    g->setColumnStretch(2, 1);

    quTabelaComissao = CommissionTables::criarQuTabelaComissao(this);
    new db::FieldBinder(quTabelaComissao, QStringLiteral("TC_TABELA"), DBEdTabela);
    new db::FieldBinder(quTabelaComissao, QStringLiteral("TC_DIAS"), DBEdDias);
    new db::FieldBinder(quTabelaComissao, QStringLiteral("TC_PERCENTUAL"), DBEdPercentual);

    setLegendaFixa(QStringLiteral("KvMarlo"));
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro?"));
    setMensagemGravarUnica(true);
    setPrimeiroCampo(DBEdTabela);
    setDataSet(quTabelaComissao);
    adicionarNavegacao();
    connect(quTabelaComissao, &db::DataSet::stateChanged, this, &TFRMCadComissaoVariavel::atualizarNavegacao);
    connect(quTabelaComissao, &db::DataSet::scrolled, this, &TFRMCadComissaoVariavel::atualizarNavegacao);
    for (QToolButton* b : {TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo})
        connect(b, &QToolButton::clicked, this, &TFRMCadComissaoVariavel::atualizarNavegacao);
    resize(420, 220);
    abrirVazio();
}

TFRMCadComissaoVariavel::~TFRMCadComissaoVariavel()
{
    quTabelaComissao->close();
}

void TFRMCadComissaoVariavel::LocalizarRegistro(const QVariant& chave)
{
    int alvo = chave.toInt();
    if (alvo == 0 && quTabelaComissao->isOpen() && !quTabelaComissao->isEmpty())
        alvo = quTabelaComissao->value(QStringLiteral("TC_REGISTRO")).toInt();
    quTabelaComissao->close();
    quTabelaComissao->open();
    if (alvo == -1)
        quTabelaComissao->last();
    else if (alvo <= 0 || !quTabelaComissao->locate(QStringLiteral("TC_REGISTRO"), alvo))
        quTabelaComissao->first();
    atualizarRotulos();
    atualizarNavegacao();
}

void TFRMCadComissaoVariavel::atualizarNavegacao()
{
    limitarNavegacao(*quTabelaComissao, TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo);
}

void TFRMCadComissaoVariavel::showEvent(QShowEvent* event)
{
    // The base sets every move button on showing; the ends are this form's.
    TKvRegistryForm::showEvent(event);
    atualizarNavegacao();
}

QVariant TFRMCadComissaoVariavel::pesquisar()
{
    return pesquisaTabela ? pesquisaTabela() : 0;
}

void TFRMCadComissaoVariavel::antesDoPost(db::Transaction&)
{
    gravado_ = quTabelaComissao->value(QStringLiteral("TC_REGISTRO")).toInt();
}

QVariant TFRMCadComissaoVariavel::chaveAposGravar(bool novo)
{
    // A new row's key comes from the database: it is the highest, the last row.
    return novo || gravado_ == 0 ? -1 : gravado_;
}

}  // namespace kv::sales

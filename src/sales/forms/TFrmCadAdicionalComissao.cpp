/*
 * Edits one commission addition at a time on top of the registry form. Date, value and history are
 * tied to the data set by field binders, while the seller is stored in the row as a key,
 * VE_REGISTRO, and shown as a code and a name that this code keeps in step itself. A typed code
 * reaches the row through ValidarVendedor, a searched one through spVendedorClick, and
 * atualizarRotulos goes the other way, from the row's key to the two widgets. The seller widgets
 * accept changes only while the data set is editing.
 */
#include "sales/forms/TFrmCadAdicionalComissao.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "sales/CommissionTables.h"
#include "sales/forms/RegistryNavigationEnds.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>

namespace kv::sales {

namespace {

const char* const kVendedorNaoCadastrado = "Vendedor não cadastrado.";

// The search hands both results back as text. A registro that is empty or not a number converts to
// 0, which spVendedorClick takes as nothing chosen.
std::pair<QString, int> buscarVendedor()
{
    QString codigo, registro;
    ui::PesquisaVendedor(QString(), codigo, registro);
    return {codigo.trimmed(), registro.toInt()};
}

int buscarAdicional()
{
    QString codigo, registro;
    ui::PesquisaAdicionalComissao(QString(), codigo, registro);
    return registro.toInt();
}

}  // namespace

TFrmCadAdicionalComissao::TFrmCadAdicionalComissao(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("FrmCadAdicionalComissao"), parent),
      pesquisaVendedor(&buscarVendedor),
      pesquisaAdicional(&buscarAdicional)
{
    setWindowTitle(QString::fromUtf8("Adicional Comissão"));
    PaCoPadrao->setTabText(0, QStringLiteral("Cadastro"));
    auto* g = new QGridLayout(TaShPadrao);
    MaVendedor = ui::namedWidget<QLineEdit>(TaShPadrao, "MaVendedor");
    MaVendedor->setMaxLength(5);
    MaVendedor->setMaximumWidth(70);
    // The pattern also matches an empty text, so QLineEdit still emits editingFinished when the
    // edit is left blank.
    MaVendedor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), MaVendedor));
    spVendedor = ui::namedWidget<QToolButton>(TaShPadrao, "spVendedor");
    spVendedor->setText(QStringLiteral("F2"));
    stVendedor = ui::namedWidget<QLabel>(TaShPadrao, "stVendedor");
    stVendedor->setMinimumWidth(260);
    stVendedor->setFrameShape(QFrame::StyledPanel);
    DBEdData = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdData");
    DBEdData->setMaximumWidth(100);
    DBEdValor = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdValor");
    DBEdValor->setMaximumWidth(140);
    DBEdValor->setAlignment(Qt::AlignRight);
    DBEdHistorico = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdHistorico");
    DBEdHistorico->setMaxLength(40);
    // The row counter advances on the last widget of each line, so it ends at 4, the empty row
    // below the four lines, which then takes the spare height.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Vendedor"), TaShPadrao), l, 0);
    g->addWidget(MaVendedor, l, 1);
    g->addWidget(spVendedor, l, 2);
    g->addWidget(stVendedor, l++, 3);
    g->addWidget(new QLabel(QStringLiteral("Data"), TaShPadrao), l, 0);
    g->addWidget(DBEdData, l++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor"), TaShPadrao), l, 0);
    g->addWidget(DBEdValor, l++, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Histórico"), TaShPadrao), l, 0);
    g->addWidget(DBEdHistorico, l++, 1, 1, 3);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    qu_AdicionalComissao = CommissionTables::criarQuAdicionalComissao(this);
    new db::FieldBinder(qu_AdicionalComissao, QStringLiteral("AC_DATA"), DBEdData);
    new db::FieldBinder(qu_AdicionalComissao, QStringLiteral("AC_VALOR"), DBEdValor);
    new db::FieldBinder(qu_AdicionalComissao, QStringLiteral("AC_HISTORICO"), DBEdHistorico);
    // Leaving the edit while merely browsing must not look the code up or raise a warning, hence
    // the test for editing.
    connect(MaVendedor, &QLineEdit::editingFinished, this, [this] {
        if (qu_AdicionalComissao->isEditing() && !MaVendedor->text().trimmed().isEmpty())
            ValidarVendedor();
    });
    connect(spVendedor, &QToolButton::clicked, this, &TFrmCadAdicionalComissao::spVendedorClick);
    registrarPesquisaF2(MaVendedor, [this] { spVendedorClick(); });

    setLegendaFixa(QStringLiteral("KvMarlo"));
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro?"));
    setMensagemGravarUnica(true);
    setPrimeiroCampo(MaVendedor);
    setDataSet(qu_AdicionalComissao);
    adicionarNavegacao();
    // No binder looks after the seller edit and its button, so they are enabled and disabled here.
    // The connection precedes abrirVazio so that a state change during the opening is seen.
    connect(qu_AdicionalComissao, &db::DataSet::stateChanged, this, [this] {
        MaVendedor->setEnabled(qu_AdicionalComissao->isEditing());
        spVendedor->setEnabled(qu_AdicionalComissao->isEditing());
        atualizarNavegacao();
    });
    resize(560, 240);
    abrirVazio();
}

TFrmCadAdicionalComissao::~TFrmCadAdicionalComissao()
{
    // Closed while the widgets still exist: they are destroyed later, by the base class, and a
    // state change raised by the closing would still touch them.
    qu_AdicionalComissao->close();
}

void TFrmCadAdicionalComissao::LocalizarRegistro(const QVariant& chave)
{
    // Painting is held back while the base loads the row, then the navigation buttons are limited
    // again for the row now shown.
    setUpdatesEnabled(false);
    TKvRegistryForm::LocalizarRegistro(chave.toInt());
    setUpdatesEnabled(true);
    atualizarNavegacao();
}

void TFrmCadAdicionalComissao::atualizarNavegacao()
{
    // One addition at a time: nothing to move to.
    limitarNavegacao(*qu_AdicionalComissao, TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo);
}

void TFrmCadAdicionalComissao::showEvent(QShowEvent* event)
{
    TKvRegistryForm::showEvent(event);
    atualizarNavegacao();
}

void TFrmCadAdicionalComissao::limparVendedor()
{
    MaVendedor->clear();
    stVendedor->clear();
}

void TFrmCadAdicionalComissao::atualizarRotulos()
{
    // Cleared first, so that an empty data set or a key with no seller does not leave the previous
    // row's seller on screen.
    limparVendedor();
    if (!qu_AdicionalComissao->isOpen() || qu_AdicionalComissao->isEmpty())
        return;
    const auto v = CommissionTables::vendedorPorRegistro(qu_AdicionalComissao->value(QStringLiteral("VE_REGISTRO")).toInt());
    if (!v)
        return;
    MaVendedor->setText(v->first);
    stVendedor->setText(v->second);
}

void TFrmCadAdicionalComissao::novoRegistro()
{
    limparVendedor();
}

// Here the pair found is key and name; vendedorPorRegistro returns code and name instead, so the
// two results are not interchangeable. The key is written only while the row is being edited, but
// the name is shown in either case.
bool TFrmCadAdicionalComissao::ValidarVendedor()
{
    const auto v = CommissionTables::vendedorPorCodigo(MaVendedor->text());
    if (!v) {
        // The row keeps the seller it had.
        MessageService::warning(legenda(), QString::fromUtf8(kVendedorNaoCadastrado));
        MaVendedor->setFocus();
        return false;
    }
    if (qu_AdicionalComissao->isEditing())
        qu_AdicionalComissao->setValue(QStringLiteral("VE_REGISTRO"), v->first);
    stVendedor->setText(v->second);
    return true;
}

void TFrmCadAdicionalComissao::spVendedorClick()
{
    // An empty std::function throws when called, so the replaceable search is tested before use.
    if (!qu_AdicionalComissao->isEditing() || !pesquisaVendedor)
        return;
    const auto [codigo, registro] = pesquisaVendedor();
    if (codigo.isEmpty() || registro == 0)
        return;
    // Setting the text by code does not emit editingFinished, so ValidarVendedor does not run and
    // the key has to be written here.
    MaVendedor->setText(codigo);
    qu_AdicionalComissao->setValue(QStringLiteral("VE_REGISTRO"), registro);
    const auto v = CommissionTables::vendedorPorRegistro(registro);
    stVendedor->setText(v ? v->second : QString());
}

bool TFrmCadAdicionalComissao::validar()
{
    // A code typed and never left is checked before anything is written.
    return MaVendedor->text().trimmed().isEmpty() || ValidarVendedor();
}

QVariant TFrmCadAdicionalComissao::pesquisar()
{
    return pesquisaAdicional ? pesquisaAdicional() : 0;
}

}  // namespace kv::sales

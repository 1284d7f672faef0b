/*
 * Builds by hand the window that moves titles from one expense code to another, then leaves the
 * lists and buttons to CodeSwapWindow through montar. Setting the old expense opens the titles
 * that use it and, if that succeeds, the candidates to replace it. The base class calls back into
 * trocar with the chosen key, and the swap itself is done by ExpenseCodeSwap. The old expense must
 * therefore be set before a swap is asked for.
 */
#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"

#include "finance/payables/ExpenseCodeSwap.h"
#include "finance/payables/TitleTypeRules.h"
#include "platform/Decimal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace kv::finance::payables {

namespace {

// The value as "#,0.00", from the column's exact decimal.
QString valorDaGrade(const QVariant& valor)
{
    // Text that Decimal cannot parse, such as that of an empty column, must not throw while the
    // grid is painting, so it is shown unchanged.
    try {
        return TitleTypeRules::mostrarValor(Decimal::fromString(valor.toString()));
    } catch (const std::exception&) {
        return valor.toString();
    }
}

}  // namespace

TFrmTrocaDespesaTitulos::TFrmTrocaDespesaTitulos(QWidget* parent) : CodeSwapWindow(parent)
{
    setObjectName(QStringLiteral("FrmTrocaDespesaTitulos"));
    setWindowTitle(QString::fromUtf8("Trocar código de despesa dos títulos"));
    resize(700, 440);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Despesa antiga:"), this), 0, 0);
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameShape(QFrame::Panel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    g->addWidget(StaticText1, 0, 1);
    auto* grupo = new QGroupBox(QString::fromUtf8("Títulos encontrados"), this);
    auto* lg = new QVBoxLayout(grupo);
    DBGrid1 = new QTableView(grupo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    lg->addWidget(DBGrid1);
    g->addWidget(grupo, 1, 0, 1, 2);
    auto* rotulo = new QLabel(QStringLiteral("&Nova despesa:"), this);
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // The buddy makes the label's mnemonic work: Alt+N moves the focus to the combo box.
    rotulo->setBuddy(DBLookupComboBox1);
    g->addWidget(rotulo, 2, 0);
    g->addWidget(DBLookupComboBox1, 2, 1);
    auto* nota =
        new QLabel(QString::fromUtf8("Nota: Ao especificar um novo código de despesa todos os títulos "
                                     "abaixo serão transferidos para o mesmo."),
                   this);
    nota->setWordWrap(true);
    g->addWidget(nota, 3, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOk"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    g->addLayout(botoes, 4, 0, 1, 2);
    // Extra width goes to the column of the heading and the combo box, not to the captions.
    g->setColumnStretch(1, 1);

    // These are column names of the two queries below, so a renamed column there has to be changed
    // here as well.
    Formato formato;
    formato.parte = QStringLiteral("FO_RAZAO");
    formato.valor = valorDaGrade;
    formato.codigo = QStringLiteral("DESPESA");
    formato.descricao = QStringLiteral("DS_DESC1");
    formato.registro = QStringLiteral("DS_REGISTRO");
    formato.semEscolha = QString::fromUtf8("Necessário informar a nova despesa.");
    QryDespesasNovas = ExpenseCodeSwap::criarQryDespesasNovas(this);
    // The widgets go in by position, in the order montar's parameter expects. Both data sets are
    // created with this window as their argument, and the candidates are also kept in
    // QryDespesasNovas for callers.
    montar({StaticText1, DBGrid1, DBLookupComboBox1, ok, cancelar}, formato,
           ExpenseCodeSwap::criarQryTitulos(this), QryDespesasNovas);
}

TFrmTrocaDespesaTitulos::~TFrmTrocaDespesaTitulos() = default;

void TFrmTrocaDespesaTitulos::setDespesa(int registro)
{
    // Kept even if the lists fail to open, because trocar reads it later as the code to replace.
    despesa_ = registro;
    // The candidates depend on the same old key, passed as DespesaAntiga. When the titles do not
    // open, that query is not opened and the combo box is only refilled from what is there.
    if (abrirTitulos(QStringLiteral("Despesa"), registro))
        abrirCandidatas(QStringLiteral("DespesaAntiga"), registro);
    else
        preencherCandidatas();
}

int TFrmTrocaDespesaTitulos::trocar(int nova)
{
    // The old key comes from setDespesa and the new one from the base window's choice.
    return ExpenseCodeSwap::trocar(despesa_, nova);
}

}  // namespace kv::finance::payables

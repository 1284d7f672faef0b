#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "finance/payables/ExpenseCodeSwap.h"
#include "finance/payables/TitleTypeRules.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace kv::finance::payables {

namespace {

// The grid's texts: dates as dd/mm/yyyy, the value as "#,0.00".
QString textoDaGrade(const QString& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (campo.compare(QLatin1String("TI_VLRTITULO"), Qt::CaseInsensitive) == 0) {
        try {
            return TitleTypeRules::mostrarValor(Decimal::fromString(valor.toString()));
        } catch (const std::exception&) {
            return valor.toString();
        }
    }
    if (campo.startsWith(QLatin1String("TI_DTA"), Qt::CaseInsensitive))
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

}  // namespace

TFrmTrocaDespesaTitulos::TFrmTrocaDespesaTitulos(QWidget* parent) : QDialog(parent)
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
    DBLookupComboBox1->setMaxVisibleItems(15);
    rotulo->setBuddy(DBLookupComboBox1);
    g->addWidget(rotulo, 2, 0);
    g->addWidget(DBLookupComboBox1, 2, 1);
    auto* nota = new QLabel(QString::fromUtf8("Nota: Ao especificar um novo código de despesa todos os títulos "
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
    cancelar->setAutoDefault(false);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    g->addLayout(botoes, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);

    QryTitulos = ExpenseCodeSwap::criarQryTitulos(this);
    QryDespesasNovas = ExpenseCodeSwap::criarQryDespesasNovas(this);
    auto* modelo = new db::DataSetModel(QryTitulos, DBGrid1);
    const QStringList colunas{QStringLiteral("TI_DTAEMISSAO"),    QStringLiteral("FO_RAZAO"),
                              QStringLiteral("TI_DUPLICATA"),     QStringLiteral("TI_VLRTITULO"),
                              QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("TI_DTABAIXA")};
    const QStringList titulos{QString::fromUtf8("Data Emissão"), QStringLiteral("Cliente"),
                              QString::fromUtf8("Título"),       QStringLiteral("Valor"),
                              QStringLiteral("Data Vencimento"), QStringLiteral("Data Baixa")};
    modelo->setColumns(colunas);
    for (int i = 0; i < colunas.size(); ++i)
        modelo->setTitle(colunas[i], titulos[i]);
    modelo->setFormatter(textoDaGrade);
    DBGrid1->setModel(modelo);
    modelo->bindSelection(DBGrid1->selectionModel());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    connect(ok, &QPushButton::clicked, this, &TFrmTrocaDespesaTitulos::BtnOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmTrocaDespesaTitulos::~TFrmTrocaDespesaTitulos() = default;

QString TFrmTrocaDespesaTitulos::titulo() const
{
    return StaticText1->text();
}

void TFrmTrocaDespesaTitulos::setTitulo(const QString& titulo)
{
    StaticText1->setText(titulo);
}

void TFrmTrocaDespesaTitulos::setDespesa(int registro)
{
    despesa_ = registro;
    try {
        QryTitulos->close();
        QryTitulos->setParam(QStringLiteral("Despesa"), registro);
        QryTitulos->open();
        DBGrid1->resizeColumnsToContents();
        QryDespesasNovas->close();
        QryDespesasNovas->setParam(QStringLiteral("DespesaAntiga"), registro);
        QryDespesasNovas->open();
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
    }
    preencherDespesas();
}

void TFrmTrocaDespesaTitulos::preencherDespesas()
{
    QComboBox* combo = DBLookupComboBox1;
    combo->clear();
    combo->addItem(QString(), 0);
    if (!QryDespesasNovas->isOpen())
        return;
    for (int i = 1; i <= QryDespesasNovas->recordCount(); ++i) {
        QryDespesasNovas->setRecNo(i);
        combo->addItem(QryDespesasNovas->value(QStringLiteral("DESPESA")).toString() + QStringLiteral("  ") +
                           QryDespesasNovas->value(QStringLiteral("DS_DESC1")).toString(),
                       QryDespesasNovas->value(QStringLiteral("DS_REGISTRO")).toInt());
    }
    combo->setCurrentIndex(0);
}

int TFrmTrocaDespesaTitulos::despesaEscolhida() const
{
    return DBLookupComboBox1->currentData().toInt();
}

bool TFrmTrocaDespesaTitulos::escolherDespesa(const QString& codigo)
{
    for (int i = 1; i < DBLookupComboBox1->count(); ++i)
        if (DBLookupComboBox1->itemText(i).startsWith(codigo + QLatin1Char(' '))) {
            DBLookupComboBox1->setCurrentIndex(i);
            return true;
        }
    return false;
}

void TFrmTrocaDespesaTitulos::BtnOkClick()
{
    const QString legenda = ui::TKvRegistryForm::nomeModulo();
    const int nova = despesaEscolhida();
    if (nova <= 0) {
        MessageService::warning(legenda, QString::fromUtf8("Necessário informar a nova despesa."));
        DBLookupComboBox1->setFocus();
        return;
    }
    try {
        ExpenseCodeSwap::trocar(despesa_, nova);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
        return;
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
        return;
    }
    // Said only once the move is committed.
    MessageService::information(legenda, QString::fromUtf8("Processo concluído com sucesso."));
    accept();
}

}  // namespace kv::finance::payables

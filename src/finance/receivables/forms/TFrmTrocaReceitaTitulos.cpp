#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "finance/receivables/RevenueCodeSwap.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TFrmTrocaReceitaTitulos.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>

#include <exception>

namespace kv::finance::receivables {

namespace {

// The grid's texts: dates as dd/mm/yyyy, the value as "#,0.00".
QString texto(const QString& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (campo.compare(QLatin1String("TI_VLRTITULO"), Qt::CaseInsensitive) == 0)
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
    if (campo.startsWith(QLatin1String("TI_DTA"), Qt::CaseInsensitive))
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

}  // namespace

TFrmTrocaReceitaTitulos::TFrmTrocaReceitaTitulos(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmTrocaReceitaTitulos>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmTrocaReceitaTitulos"));
    setWindowTitle(QString::fromUtf8("Trocar código de receita dos títulos"));
    resize(700, 440);

    QryTitulos = RevenueCodeSwap::criarQryTitulos(this);
    QryReceitasNovas = RevenueCodeSwap::criarQryReceitasNovas(this);
    auto* modelo = new db::DataSetModel(QryTitulos, ui_->DBGrid1);
    const QStringList colunas{QStringLiteral("TI_DTAEMISSAO"),    QStringLiteral("CL_FANTASIA"),
                              QStringLiteral("TI_DUPLICATA"),     QStringLiteral("TI_VLRTITULO"),
                              QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("TI_DTABAIXA")};
    const QStringList titulos{QString::fromUtf8("Data Emissão"), QStringLiteral("Cliente"),
                              QString::fromUtf8("Título"),       QStringLiteral("Valor"),
                              QStringLiteral("Data Vencimento"), QStringLiteral("Data Baixa")};
    modelo->setColumns(colunas);
    for (int i = 0; i < colunas.size(); ++i)
        modelo->setTitle(colunas[i], titulos[i]);
    modelo->setFormatter(texto);
    ui_->DBGrid1->setModel(modelo);
    modelo->bindSelection(ui_->DBGrid1->selectionModel());
    ui_->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui_->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui_->DBLookupComboBox1->setMaxVisibleItems(15);
    ui_->BtnCancelar->setAutoDefault(false);

    connect(ui_->BtnOk, &QPushButton::clicked, this, &TFrmTrocaReceitaTitulos::BtnOkClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmTrocaReceitaTitulos::~TFrmTrocaReceitaTitulos() = default;

QString TFrmTrocaReceitaTitulos::titulo() const
{
    return ui_->StaticText1->text();
}

void TFrmTrocaReceitaTitulos::setTitulo(const QString& titulo)
{
    ui_->StaticText1->setText(titulo);
}

void TFrmTrocaReceitaTitulos::applyRequest(const RevenueSwapRequest& pedido)
{
    setTitulo(pedido.titulo);
    setReceita(pedido.receita);
    setReceitaAntiga(pedido.receitaAntiga);
}

void TFrmTrocaReceitaTitulos::setReceita(int registro)
{
    receita_ = registro;
    try {
        QryTitulos->close();
        QryTitulos->setParam(QStringLiteral("Receita"), registro);
        QryTitulos->open();
        ui_->DBGrid1->resizeColumnsToContents();
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
    }
}

void TFrmTrocaReceitaTitulos::setReceitaAntiga(int registro)
{
    receitaAntiga_ = registro;
    try {
        QryReceitasNovas->close();
        QryReceitasNovas->setParam(QStringLiteral("ReceitaAntiga"), registro);
        QryReceitasNovas->open();
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
    }
    preencherReceitas();
}

void TFrmTrocaReceitaTitulos::preencherReceitas()
{
    QComboBox* combo = ui_->DBLookupComboBox1;
    combo->clear();
    combo->addItem(QString(), 0);
    if (!QryReceitasNovas->isOpen())
        return;
    for (int i = 1; i <= QryReceitasNovas->recordCount(); ++i) {
        QryReceitasNovas->setRecNo(i);
        combo->addItem(QryReceitasNovas->value(QStringLiteral("RECEITA")).toString() + QStringLiteral("  ") +
                           QryReceitasNovas->value(QStringLiteral("RE_DESC1")).toString(),
                       QryReceitasNovas->value(QStringLiteral("RE_REGISTRO")).toInt());
    }
    combo->setCurrentIndex(0);
}

int TFrmTrocaReceitaTitulos::receitaEscolhida() const
{
    return ui_->DBLookupComboBox1->currentData().toInt();
}

bool TFrmTrocaReceitaTitulos::escolherReceita(const QString& codigo)
{
    QComboBox* combo = ui_->DBLookupComboBox1;
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(codigo + QLatin1Char(' '))) {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

void TFrmTrocaReceitaTitulos::BtnOkClick()
{
    const QString legenda = ui::TKvRegistryForm::nomeModulo();
    const int nova = receitaEscolhida();
    if (nova <= 0) {
        MessageService::warning(legenda, QString::fromUtf8("É necessário informar a nova receita."));
        ui_->DBLookupComboBox1->setFocus();
        return;
    }
    int linhas = 0;
    try {
        linhas = RevenueCodeSwap::trocar(receitaAntiga_, nova);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
        return;
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
        return;
    }
    resultado_ = {true, nova, linhas};
    MessageService::warning(legenda, QString::fromUtf8("Processo concluído com sucesso."));
    accept();
}

}  // namespace kv::finance::receivables

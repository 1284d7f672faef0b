#include "ui/forms/TfrmAnaliseLog.h"

#include "ui/TKvQuery.h"
#include "ui/forms/ProximoCampo.h"
#include "ui_TfrmAnaliseLog.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/WaitCursor.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace kv::ui {

namespace {

QString emptyDate()
{
    return QStringLiteral("  /  /    ");
}

void setWidths(QTableView* view, const QList<int>& widths)
{
    for (int i = 0; i < widths.size(); ++i)
        view->setColumnWidth(i, widths.at(i));
}

}  // namespace

TfrmAnaliseLog::TfrmAnaliseLog(AuditLogRequest request, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmAnaliseLog>()),
      data_(std::make_unique<AnaliseLogData>(std::move(request)))
{
    ui_->setupUi(this);
    setFixedSize(714, 320);
    connect(ui_->BtLocalizar, &QPushButton::clicked, this, &TfrmAnaliseLog::BtLocalizarClick);
    connect(ui_->BtSair, &QPushButton::clicked, this, &TfrmAnaliseLog::BtSairClick);

    logModel_ = new db::DataSetModel(&data_->entries(), this);
    logModel_->setColumns({QStringLiteral("CODIGO"), QStringLiteral("DESC_OPERACAO"),
                           QStringLiteral("DATAHORA"), QStringLiteral("US_NOME")});
    const QString codeTitle = data_->request().codeTitle;
    logModel_->setTitle(QStringLiteral("CODIGO"), codeTitle.isEmpty() ? QStringLiteral("Código") : codeTitle);
    logModel_->setTitle(QStringLiteral("DESC_OPERACAO"), QStringLiteral("Operação"));
    logModel_->setTitle(QStringLiteral("DATAHORA"), QStringLiteral("Data da Operação"));
    logModel_->setTitle(QStringLiteral("US_NOME"), QStringLiteral("Usuário"));
    ui_->GrLog->setModel(logModel_);
    logModel_->bindSelection(ui_->GrLog->selectionModel());
    setWidths(ui_->GrLog, {162, 122, 139, 144});

    fieldsModel_ = new db::DataSetModel(&data_->fields(), this);
    fieldsModel_->setColumns(
        {QStringLiteral("DESCRICAO"), QStringLiteral("VALOR_ANTIGO"), QStringLiteral("VALOR_NOVO")});
    fieldsModel_->setTitle(QStringLiteral("DESCRICAO"), QStringLiteral("Campo"));
    fieldsModel_->setTitle(QStringLiteral("VALOR_ANTIGO"), QStringLiteral("Valor Antigo"));
    fieldsModel_->setTitle(QStringLiteral("VALOR_NOVO"), QStringLiteral("Valor Novo"));
    ui_->GrCampos->setModel(fieldsModel_);
    setWidths(ui_->GrCampos, {164, 148, 161});

    data_->open();
    fillUsers();

    db::DataSet& entries = data_->entries();
    QString tableCaption;
    if (!entries.isEmpty()) {
        entries.first();
        tableCaption = entries.field(QStringLiteral("NOME_TABELA")).asString();
    }
    setWindowTitle(QStringLiteral("Análise de Log - [") + tableCaption + QLatin1Char(']'));
}

TfrmAnaliseLog::~TfrmAnaliseLog() = default;

void TfrmAnaliseLog::fillUsers()
{
    ui_->CbUsuario->clear();
    ui_->CbUsuario->addItem(QString(), 0);
    db::DataSet& users = data_->users();
    for (users.first(); !users.eof(); users.next())
        ui_->CbUsuario->addItem(users.field(QStringLiteral("US_NOME")).asString(),
                                users.field(QStringLiteral("US_REGISTRO")).asInteger());
}

QDate TfrmAnaliseLog::dateOf(const QLineEdit* edit) const
{
    const QString text = edit->displayText();
    if (text == emptyDate())
        return {};
    const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw db::DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(text));
    return date;
}

QDate TfrmAnaliseLog::dataInicial() const
{
    return dateOf(ui_->EdDataInicial);
}

QDate TfrmAnaliseLog::dataFinal() const
{
    return dateOf(ui_->EdDataFinal);
}

void TfrmAnaliseLog::BtLocalizarClick()
{
    db::runFromUi([this] {
        kv::WaitCursor busy;
        const int usuario = ui_->CbUsuario->currentData().toInt();
        const QDate inicial = dataInicial();
        const QDate final_ = dataFinal();
        data_->localizar(usuario, inicial, final_);
    });
}

void TfrmAnaliseLog::BtSairClick()
{
    close();
}

void TfrmAnaliseLog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

void showViewer(AuditLogRequest request)
{
    std::unique_ptr<TfrmAnaliseLog> form;
    {
        kv::WaitCursor busy;
        form = std::make_unique<TfrmAnaliseLog>(std::move(request));
    }
    ModalRunner::exec(*form);
}

}  // namespace

void VerLog(TKvQuery& Consulta, const CompanyScope& companies)
{
    if (!Consulta.isOpen() || Consulta.isEmpty())
        return;
    showViewer({Consulta.TableName().toUpper(), Consulta.currentKeyText(), {}, {}, {}, companies});
}

void VerLogCodigo(TKvQuery& Consulta, const QString& CampoCodigo, const QString& TituloCodigo,
                  const QString& Tipo, const CompanyScope& companies)
{
    showViewer({Consulta.TableName().toUpper(), Consulta.currentKeyText(), CampoCodigo, TituloCodigo, Tipo,
                companies});
}

}  // namespace kv::ui

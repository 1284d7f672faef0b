/*
 * Edits a prepared list of registrations through one dataset shared by the grid and the edit box.
 * The grid chooses the current row and the box changes that row's number, while the changes wait
 * in the dataset. OK writes them and closes only on success; Cancelar discards them before
 * closing. The company code and name come from the caller and are only shown, though the code also
 * selects the list.
 */
#include "registries/forms/TFrmCadInscricaoEstadual.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/CompanyStateRegistrations.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

TFrmCadInscricaoEstadual::TFrmCadInscricaoEstadual(const QString& empresa, const QString& razao,
                                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCadInscricaoEstadual"));
    setWindowTitle(QString::fromUtf8("Cadastro de Inscrições Estaduais"));
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QFormLayout;
    auto* codigo = new QLineEdit(empresa, this);
    codigo->setObjectName(QStringLiteral("EdEmpresa"));
    // Read-only, because the list below is created once for this company and would not follow a
    // change here.
    codigo->setReadOnly(true);
    auto* nome = new QLineEdit(razao, this);
    nome->setObjectName(QStringLiteral("EdRazao"));
    nome->setReadOnly(true);
    cabecalho->addRow(QString::fromUtf8("Código"), codigo);
    cabecalho->addRow(QString::fromUtf8("Razão Social"), nome);
    layout->addLayout(cabecalho);

    // Created before the grid and the edit box, which both take this dataset when they are built.
    // The dialog is passed as its owner.
    cdsInscricoes = CompanyStateRegistrations::criarLista(this, empresa);

    auto* grupo = new QGroupBox(QStringLiteral("Inscrições Cadastradas"), this);
    auto* gl = new QVBoxLayout(grupo);
    GrInscricoes = new QTableView(grupo);
    GrInscricoes->setObjectName(QStringLiteral("GrInscricoes"));
    auto* modelo = new db::DataSetModel(cdsInscricoes, GrInscricoes);
    modelo->setColumns({QStringLiteral("EM_UF"), QStringLiteral("EM_INSCRICAO_ESTADUAL")});
    modelo->setTitle(QStringLiteral("EM_UF"), QStringLiteral("Estado"));
    modelo->setTitle(QStringLiteral("EM_INSCRICAO_ESTADUAL"), QString::fromUtf8("Inscrição"));
    GrInscricoes->setModel(modelo);
    // Links the grid's selection to the dataset, so that the box below works on the selected row.
    // It must follow setModel, which creates the selection model.
    modelo->bindSelection(GrInscricoes->selectionModel());
    gl->addWidget(GrInscricoes);
    auto* linha = new QFormLayout;
    EdInscricao = new QLineEdit(grupo);
    EdInscricao->setObjectName(QStringLiteral("EdInscricao"));
    EdInscricao->setMaxLength(20);
    // Bound to the same field as the second grid column: both show one value of one row, with no
    // copy to keep in step.
    new db::FieldBinder(cdsInscricoes, QStringLiteral("EM_INSCRICAO_ESTADUAL"), EdInscricao);
    linha->addRow(QString::fromUtf8("Inscrição"), EdInscricao);
    gl->addLayout(linha);
    layout->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancelar);
    layout->addLayout(botoes);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmCadInscricaoEstadual::BtnOkClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmCadInscricaoEstadual::BtnCancelarClick);
}

void TFrmCadInscricaoEstadual::BtnOkClick()
{
    try {
        // accept() is reached only if the write did not throw. The exception is caught here
        // because Qt does not support exceptions leaving a slot; after a failure the dialog stays
        // open.
        CompanyStateRegistrations::gravar(*cdsInscricoes);
        accept();
    } catch (const std::exception& e) {
        // The typed registrations stay in the list to retry or cancel.
        MessageService::error(ui::TKvRegistryForm::nomeModulo(),
                              QString::fromUtf8("Não foi possível gravar as inscrições estaduais.\r") +
                                  QString::fromUtf8(e.what()));
    }
}

void TFrmCadInscricaoEstadual::BtnCancelarClick()
{
    // An edit in progress is cancelled first, then the changes of rows edited earlier. Both are
    // needed: the user may have changed several rows before pressing the button.
    if (cdsInscricoes->isEditing())
        cdsInscricoes->cancel();
    cdsInscricoes->cancelUpdates();
    reject();
}

}  // namespace kv::registries

#include "registries/forms/TFrmCadInscricaoEstadual.h"

#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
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
    codigo->setReadOnly(true);
    auto* nome = new QLineEdit(razao, this);
    nome->setObjectName(QStringLiteral("EdRazao"));
    nome->setReadOnly(true);
    cabecalho->addRow(QString::fromUtf8("Código"), codigo);
    cabecalho->addRow(QString::fromUtf8("Razão Social"), nome);
    layout->addLayout(cabecalho);

    cdsInscricoes = new db::DataSet(this);
    cdsInscricoes->setObjectName(QStringLiteral("cdsInscricoes"));
    cdsInscricoes->setSql(QStringLiteral("select * from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = :Empresa "
                                         "order by EM_UF"));
    cdsInscricoes->setCachedUpdates(true);
    cdsInscricoes->setModifySql(
        QStringLiteral("update EMPRESA_INSCRICAO_ESTADUAL set EM_INSCRICAO_ESTADUAL = "
                       ":EM_INSCRICAO_ESTADUAL where CECODEMP = :OLD_CECODEMP and "
                       "EM_UF = :OLD_EM_UF"));
    // The list is the database's: a row is never added from here.
    cdsInscricoes->beforeInsert = [](db::DataSet&) { throw db::Abort(); };
    cdsInscricoes->setParam(QStringLiteral("Empresa"), empresa);
    cdsInscricoes->open();

    auto* grupo = new QGroupBox(QStringLiteral("Inscrições Cadastradas"), this);
    auto* gl = new QVBoxLayout(grupo);
    GrInscricoes = new QTableView(grupo);
    GrInscricoes->setObjectName(QStringLiteral("GrInscricoes"));
    auto* modelo = new db::DataSetModel(cdsInscricoes, GrInscricoes);
    modelo->setColumns({QStringLiteral("EM_UF"), QStringLiteral("EM_INSCRICAO_ESTADUAL")});
    modelo->setTitle(QStringLiteral("EM_UF"), QStringLiteral("Estado"));
    modelo->setTitle(QStringLiteral("EM_INSCRICAO_ESTADUAL"), QString::fromUtf8("Inscrição"));
    GrInscricoes->setModel(modelo);
    modelo->bindSelection(GrInscricoes->selectionModel());
    gl->addWidget(GrInscricoes);
    auto* linha = new QFormLayout;
    EdInscricao = new QLineEdit(grupo);
    EdInscricao->setObjectName(QStringLiteral("EdInscricao"));
    EdInscricao->setMaxLength(20);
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
        cdsInscricoes->checkBrowseMode();
        db::Transaction t;
        cdsInscricoes->applyUpdates(t);
        t.commit();
        cdsInscricoes->commitUpdates();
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
    if (cdsInscricoes->isEditing())
        cdsInscricoes->cancel();
    cdsInscricoes->cancelUpdates();
    reject();
}

}  // namespace kv::registries

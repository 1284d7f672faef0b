#include "registries/forms/TfrmClassObsCliente.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/ClientNotes.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

TfrmClassObsCliente::TfrmClassObsCliente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClassObsCliente"));
    setWindowTitle(QString::fromUtf8("Cadastro de Classificação de Observação"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    DBEdCLASS_OBSCLIENTE_REGISTRO = new QLineEdit(this);
    DBEdCLASS_OBSCLIENTE_REGISTRO->setObjectName(QStringLiteral("DBEdCLASS_OBSCLIENTE_REGISTRO"));
    DBEdCLASS_OBSCLIENTE_REGISTRO->setMaxLength(6);
    DBEdCLASS_OBSCLIENTE_REGISTRO->setMaximumWidth(80);
    DBEdCLASS_OBSCLIENTE_REGISTRO->setEnabled(false);
    DBEdDESCRICAO = new QLineEdit(this);
    DBEdDESCRICAO->setObjectName(QStringLiteral("DBEdDESCRICAO"));
    DBEdDESCRICAO->setMaxLength(60);
    campos->addRow(QString::fromUtf8("Código"), DBEdCLASS_OBSCLIENTE_REGISTRO);
    campos->addRow(QString::fromUtf8("Descrição"), DBEdDESCRICAO);
    layout->addLayout(campos);
    layout->addStretch();
    auto* rodape = new QHBoxLayout;
    layout->addLayout(rodape);
    botoes.montar(this, layout, rodape, QStringLiteral("&Excluir"), QStringLiteral("&Gravar"),
                  QStringLiteral("&Sair"));
    resize(480, 200);

    cdsClassObsCliente = ClientNotes::criarClassificacoes(this);
    new db::FieldBinder(cdsClassObsCliente, QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"),
                        DBEdCLASS_OBSCLIENTE_REGISTRO);
    new db::FieldBinder(cdsClassObsCliente, QStringLiteral("DESCRICAO"), DBEdDESCRICAO);
    DBEdDESCRICAO->installEventFilter(this);

    connect(botoes.TBtnIncluir, &QToolButton::clicked, this, &TfrmClassObsCliente::TBtnIncluirClick);
    connect(botoes.TBtnEditar, &QToolButton::clicked, this, &TfrmClassObsCliente::TBtnEditarClick);
    connect(botoes.TBtnExcluir, &QToolButton::clicked, this, &TfrmClassObsCliente::TBtnExcluirClick);
    connect(botoes.TBtnLocalizar, &QToolButton::clicked, this, &TfrmClassObsCliente::TBtnLocalizarClick);
    connect(botoes.BtnGravar, &QPushButton::clicked, this, &TfrmClassObsCliente::BtnGravarClick);
    connect(botoes.BtnCancelar, &QPushButton::clicked, this, &TfrmClassObsCliente::BtnCancelarClick);
    Habilita(false);
}

TfrmClassObsCliente::~TfrmClassObsCliente() = default;

void TfrmClassObsCliente::showEvent(QShowEvent* event)
{
    db::runFromUi([this] {
        if (!cdsClassObsCliente->isOpen())
            ClientNotes::lerClassificacoes(*cdsClassObsCliente, 0);
    });
    Habilita(false);
    QDialog::showEvent(event);
}

void TfrmClassObsCliente::closeEvent(QCloseEvent* event)
{
    if (cdsClassObsCliente->isEditing())
        cdsClassObsCliente->cancel();
    cdsClassObsCliente->close();
    QDialog::closeEvent(event);
}

bool TfrmClassObsCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmClassObsCliente::Habilita(bool editando)
{
    editando_ = editando;
    botoes.habilitar(editando, cdsClassObsCliente->isOpen() && !cdsClassObsCliente->isEmpty());
    DBEdDESCRICAO->setEnabled(editando);
}

void TfrmClassObsCliente::RefreshTable(int registro)
{
    db::runFromUi([&] { ClientNotes::lerClassificacoes(*cdsClassObsCliente, registro); });
}

void TfrmClassObsCliente::TBtnIncluirClick()
{
    db::runFromUi([this] {
        if (!cdsClassObsCliente->isOpen())
            ClientNotes::lerClassificacoes(*cdsClassObsCliente, 0);
        cdsClassObsCliente->append();
        cdsClassObsCliente->setValue(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"),
                                     ClientNotes::proximaClassificacao());
        Habilita(true);
        DBEdDESCRICAO->setFocus();
    });
}

void TfrmClassObsCliente::TBtnEditarClick()
{
    Habilita(true);
    DBEdDESCRICAO->setFocus();
}

void TfrmClassObsCliente::BtnGravarClick()
{
    const bool ok = db::runFromUi([this] {
        if (cdsClassObsCliente->state() == db::DataSet::State::Insert)
            cdsClassObsCliente->setValue(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"),
                                         ClientNotes::proximaClassificacao());
        if (cdsClassObsCliente->isEditing())
            cdsClassObsCliente->post();
        cdsClassObsCliente->applyUpdates();
    });
    if (ok)
        Habilita(false);
}

void TfrmClassObsCliente::BtnCancelarClick()
{
    if (cdsClassObsCliente->isEditing())
        cdsClassObsCliente->cancel();
    Habilita(false);
}

void TfrmClassObsCliente::TBtnExcluirClick()
{
    if (MessageService::show({MessageKind::Question,
                              QStringLiteral("KVMARLO"),
                              QString::fromUtf8("Deseja realmente excluir este registro\nde Classificação de "
                                                "Observações?"),
                              {MessageButton::Yes, MessageButton::No},
                              MessageButton::No}) != MessageButton::Yes)
        return;
    try {
        cdsClassObsCliente->deleteRecord();
        cdsClassObsCliente->applyUpdates();
    } catch (const std::exception&) {
        cdsClassObsCliente->cancelUpdates();
        MessageService::error(QString::fromUtf8("Classificação de Observações de Cliente"),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
    }
    RefreshTable(0);
    Habilita(false);
}

void TfrmClassObsCliente::TBtnLocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaClassificacaoObservacao(QString(), codigo, registro);
    RefreshTable(codigo.trimmed().toInt());
    Habilita(false);
}

}  // namespace kv::registries

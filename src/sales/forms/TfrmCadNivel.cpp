/*
 * Holds two maintenance forms built alike: one for the approval levels of an order, one for the
 * reasons an order is cancelled. Each browses or edits according to editando_, and its habilitar
 * derives the state of buttons and fields from that flag, the loaded record and the user's rights.
 * A Localizar method loads a record, ends editing and refreshes the widgets, so saving, cancelling
 * and deleting end there. The level form keeps its record in nivel_, which lerCampos fills from
 * the widgets, and has a second tab for reordering the levels; the reason form keeps just the
 * code.
 */
#include "sales/forms/TfrmCadNivel.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "sales/OrderCancellation.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

QString modulo()
{
    return configuracaoEmpresa().caption;
}

// Appends to the bar, so the order of the calls is the order of the buttons on screen.
QPushButton* botao(QHBoxLayout* barra, const QString& texto, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    barra->addWidget(b);
    return b;
}

}  // namespace

TfrmCadNivel::TfrmCadNivel(const users::Rights& direitos, QWidget* parent) : QWidget(parent), direitos_(direitos)
{
    setObjectName(QStringLiteral("frmCadNivel"));
    setWindowTitle(QStringLiteral("Nível de Aprovação do Pedido"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    incluir_ = botao(barra, QStringLiteral("&Incluir"), this);
    editar_ = botao(barra, QStringLiteral("&Editar"), this);
    excluir_ = botao(barra, QStringLiteral("E&xcluir"), this);
    localizar_ = botao(barra, QStringLiteral("&Localizar"), this);
    gravar_ = botao(barra, QStringLiteral("&Gravar"), this);
    cancelar_ = botao(barra, QStringLiteral("&Cancelar"), this);
    barra->addStretch();
    sair_ = botao(barra, QStringLiteral("&Sair"), this);
    raiz->addLayout(barra);
    abas_ = new QTabWidget(this);
    auto* pagina = new QWidget(abas_);
    auto* f = new QFormLayout(pagina);
    numero_ = new QLineEdit(pagina);
    numero_->setReadOnly(true);
    numero_->setMaximumWidth(60);
    descricao_ = new QLineEdit(pagina);
    descricao_->setMaxLength(40);
    f->addRow(QStringLiteral("Nível"), numero_);
    f->addRow(QStringLiteral("Descrição"), descricao_);
    libera_ = new QCheckBox(QStringLiteral("Libera Financeiro"), pagina);
    reserva_ = new QCheckBox(QStringLiteral("Reserva Estoque"), pagina);
    auto* flags = new QHBoxLayout;
    flags->addWidget(libera_);
    flags->addWidget(reserva_);
    flags->addStretch();
    f->addRow(flags);
    email_ = new QCheckBox(QStringLiteral("Enviar e-mail?"), pagina);
    f->addRow(email_);
    auto* destinos = new QHBoxLayout;
    cliente_ = new QCheckBox(QStringLiteral("Clientes"), pagina);
    vendedor_ = new QCheckBox(QStringLiteral("Vendedores"), pagina);
    gerente_ = new QCheckBox(QStringLiteral("Gerentes"), pagina);
    outros_ = new QCheckBox(QStringLiteral("Outros"), pagina);
    for (QCheckBox* c : {cliente_, vendedor_, gerente_, outros_})
        destinos->addWidget(c);
    destinos->addStretch();
    f->addRow(destinos);
    enderecos_ = new QPlainTextEdit(pagina);
    enderecos_->setMaximumHeight(50);
    f->addRow(enderecos_);
    mensagem_ = new QPlainTextEdit(pagina);
    f->addRow(QStringLiteral("Mensagem:"), mensagem_);
    abas_->addTab(pagina, QStringLiteral("Nível"));
    auto* paginaOrdem = new QWidget(abas_);
    auto* ol = new QHBoxLayout(paginaOrdem);
    ordem_ = new QListWidget(paginaOrdem);
    ol->addWidget(ordem_, 1);
    auto* setas = new QVBoxLayout;
    auto* mais = new QPushButton(QStringLiteral("▲"), paginaOrdem);
    auto* menos = new QPushButton(QStringLiteral("▼"), paginaOrdem);
    setas->addWidget(mais);
    setas->addWidget(menos);
    setas->addStretch();
    ol->addLayout(setas);
    abas_->addTab(paginaOrdem, QStringLiteral("Ordem"));
    raiz->addWidget(abas_);
    resize(560, 420);

    connect(incluir_, &QPushButton::clicked, this, &TfrmCadNivel::TBtnIncluirClick);
    connect(editar_, &QPushButton::clicked, this, &TfrmCadNivel::TBtnEditarClick);
    connect(excluir_, &QPushButton::clicked, this, &TfrmCadNivel::TBtnExcluirClick);
    connect(localizar_, &QPushButton::clicked, this, &TfrmCadNivel::TBtnLocalizarClick);
    connect(gravar_, &QPushButton::clicked, this, &TfrmCadNivel::BtnGravarClick);
    connect(cancelar_, &QPushButton::clicked, this, &TfrmCadNivel::BtnCancelarClick);
    connect(sair_, &QPushButton::clicked, this, &QWidget::close);
    connect(mais, &QPushButton::clicked, this, &TfrmCadNivel::BtnMaisClick);
    connect(menos, &QPushButton::clicked, this, &TfrmCadNivel::BtnMenosClick);
    // clicked is emitted for the user's clicks and not for setChecked, so mostrar can fill the
    // boxes without running chkEmailClick, which would clear recipients. outros_ shares the
    // handler because its tick shows or hides the address field.
    connect(email_, &QCheckBox::clicked, this, &TfrmCadNivel::chkEmailClick);
    connect(outros_, &QCheckBox::clicked, this, &TfrmCadNivel::chkEmailClick);
    connect(ordem_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        if (!editando_)
            LocalizarRegistro(i->data(Qt::UserRole).toInt());
    });
    // Rereads the levels when the second tab is opened, so a level just saved on the first one
    // appears there.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            mostrarOrdem();
    });
    mostrar();
    mostrarOrdem();
}

// Loads a level by its registro and returns to browsing on the first tab. When nothing is found
// nivel_ becomes an empty level, which is how a call with 0 clears the form. editando_ has to be
// reset before mostrar, because the number field and habilitar depend on it.
void TfrmCadNivel::LocalizarRegistro(int registro)
{
    nivel_ = ApprovalLevels::lerNivel(registro).value_or(ApprovalLevel{});
    editando_ = false;
    mostrar();
    abas_->setCurrentIndex(0);
}

void TfrmCadNivel::mostrar()
{
    // A level with no registro shows its number just while it is being edited, so an empty form
    // has a blank field here.
    numero_->setText(nivel_.registro > 0 || editando_ ? QString::number(nivel_.nivel) : QString());
    descricao_->setText(nivel_.descricao);
    email_->setChecked(nivel_.enviaEmail);
    cliente_->setChecked(nivel_.emailCliente);
    vendedor_->setChecked(nivel_.emailVendedor);
    gerente_->setChecked(nivel_.emailGerente);
    outros_->setChecked(nivel_.emailOutros);
    enderecos_->setPlainText(nivel_.emailsOutros);
    mensagem_->setPlainText(nivel_.mensagem);
    // Fixed levels show both boxes unticked whatever the record holds. lerCampos reads the boxes,
    // so both flags go into nivel_ as false when such a level is saved.
    const bool fixo = ApprovalLevels::nivelFixo(nivel_.nivel);
    libera_->setChecked(!fixo && nivel_.liberaFinanceiro);
    reserva_->setChecked(!fixo && nivel_.reservaEstoque);
    habilitar();
}

// Has to run again after a change of mode, record or e-mail boxes. A fixed level can't be deleted,
// and its description and two flags stay locked, but its e-mail settings can still be edited.
void TfrmCadNivel::habilitar()
{
    const bool fixo = ApprovalLevels::nivelFixo(nivel_.nivel);
    incluir_->setEnabled(!editando_ && direitos_.Incluir);
    editar_->setEnabled(!editando_ && nivel_.registro > 0 && direitos_.Editar);
    excluir_->setEnabled(!editando_ && nivel_.registro > 0 && !fixo && direitos_.Excluir);
    localizar_->setEnabled(!editando_ && direitos_.Localizar);
    gravar_->setEnabled(editando_);
    cancelar_->setEnabled(editando_);
    sair_->setEnabled(!editando_);
    descricao_->setEnabled(editando_ && !fixo);
    libera_->setEnabled(editando_ && !fixo);
    reserva_->setEnabled(editando_ && !fixo);
    email_->setEnabled(editando_);
    for (QCheckBox* c : {cliente_, vendedor_, gerente_, outros_})
        c->setEnabled(editando_ && email_->isChecked());
    mensagem_->setEnabled(editando_ && email_->isChecked());
    enderecos_->setEnabled(editando_);
    enderecos_->setVisible(outros_->isChecked());
    // The order tab is hidden during an edit, so levels can't be moved while one of them is held
    // unsaved in nivel_.
    abas_->setTabVisible(1, !editando_);
}

// Turning the e-mail off unticks the four recipients as well, which hides the address field. The
// message and the addresses keep their text, so ticking the boxes again brings it back.
void TfrmCadNivel::chkEmailClick()
{
    if (!email_->isChecked())
        for (QCheckBox* c : {cliente_, vendedor_, gerente_, outros_})
            c->setChecked(false);
    habilitar();
}

// Leaves registro and nivel alone: the number field is read-only, and registro identifies the
// level being written.
void TfrmCadNivel::lerCampos()
{
    nivel_.descricao = descricao_->text();
    nivel_.enviaEmail = email_->isChecked();
    nivel_.emailCliente = cliente_->isChecked();
    nivel_.emailVendedor = vendedor_->isChecked();
    nivel_.emailGerente = gerente_->isChecked();
    nivel_.emailOutros = outros_->isChecked();
    nivel_.emailsOutros = enderecos_->toPlainText();
    nivel_.mensagem = mensagem_->toPlainText();
    nivel_.liberaFinanceiro = libera_->isChecked();
    nivel_.reservaEstoque = reserva_->isChecked();
}

void TfrmCadNivel::TBtnIncluirClick()
{
    if (!direitos_.Incluir)
        return;
    try {
        // If this throws, nivel_ still holds the level on display and editing doesn't start, since
        // neither it nor editando_ has been assigned yet.
        nivel_ = ApprovalLevels::novoNivel();
    } catch (const std::exception& e) {
        MessageService::error(modulo(), QString::fromUtf8(e.what()));
        return;
    }
    editando_ = true;
    abas_->setCurrentIndex(0);
    mostrar();
}

void TfrmCadNivel::TBtnEditarClick()
{
    if (!direitos_.Editar)
        return;
    if (nivel_.registro <= 0)
        return;
    editando_ = true;
    abas_->setCurrentIndex(0);
    mostrar();
    if (descricao_->isEnabled())
        descricao_->setFocus();
}

void TfrmCadNivel::BtnGravarClick()
{
    lerCampos();
    // A value here is the message to show; the form stays in editing with the typed text.
    if (const std::optional<QString> falta = ApprovalLevels::validar(nivel_)) {
        MessageService::error(modulo(), *falta);
        descricao_->setFocus();
        return;
    }
    try {
        // Reloads by the returned registro, so a level just added is shown as stored. If saving
        // throws, the form stays in editing and the typed text is kept.
        const int registro = ApprovalLevels::gravar(nivel_);
        LocalizarRegistro(registro);
    } catch (const std::exception&) {
        MessageService::error(modulo(), QStringLiteral("Não foi possível atualizar este registro no momento."));
    }
}

void TfrmCadNivel::BtnCancelarClick()
{
    // Rereads the level, because nivel_ may already hold typed values: lerCampos runs before the
    // check and the save. With no level stored under that registro the form is left empty.
    LocalizarRegistro(nivel_.registro);
}

void TfrmCadNivel::TBtnExcluirClick()
{
    if (!direitos_.Excluir)
        return;
    // Repeats the conditions of the button, so a direct call can't delete a fixed level either.
    if (nivel_.registro <= 0 || ApprovalLevels::nivelFixo(nivel_.nivel))
        return;
    if (MessageService::question(modulo(), QStringLiteral("Deseja realmente excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        ApprovalLevels::excluir(nivel_.registro);
    } catch (const std::exception&) {
        MessageService::error(modulo(), QStringLiteral("Não foi possível Excluir este registro no momento."));
        return;
    }
    // Goes before mostrarOrdem because it resets editando_; with that flag set, mostrarOrdem would
    // warn and stop.
    LocalizarRegistro(0);
    mostrarOrdem();
}

void TfrmCadNivel::TBtnLocalizarClick()
{
    if (!direitos_.Localizar || editando_)
        return;
    QString codigo, registro;
    ui::PesquisaNivel(QString(), codigo, registro);
    if (!registro.trimmed().isEmpty())
        LocalizarRegistro(registro.trimmed().toInt());
}

void TfrmCadNivel::mostrarOrdem()
{
    if (editando_) {
        MessageService::warning(modulo(), QStringLiteral("Finalizar a operação para refazer a ordem..."));
        return;
    }
    // Remembered before the list is cleared, since clear deletes the items. It lets the same level
    // be selected again, so repeated clicks on ▲ go on moving it. 0 means no selection.
    const int atual = ordem_->currentItem() ? ordem_->currentItem()->data(Qt::UserRole).toInt() : 0;
    try {
        // Read before clear, so a failed read leaves the old list on screen.
        lista_ = ApprovalLevels::todos();
    } catch (const std::exception& e) {
        MessageService::error(modulo(), QString::fromUtf8(e.what()));
        return;
    }
    ordem_->clear();
    for (const ApprovalLevel& n : lista_) {
        // The number is padded to two digits: level 3 with the description Gerente shows as 03 -
        // Gerente. Passing ordem_ as parent adds the item to the list, which owns it from then on.
        auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(n.nivel, 2, 10, QLatin1Char('0')).arg(n.descricao),
                                         ordem_);
        item->setData(Qt::UserRole, n.registro);
        if (n.registro == atual)
            ordem_->setCurrentItem(item);
    }
}

// The move is made by subir and not in the list, which is read again afterwards, on failure too,
// to show the order as stored.
void TfrmCadNivel::BtnMaisClick()
{
    if (!ordem_->currentItem())
        return;
    try {
        ApprovalLevels::subir(ordem_->currentItem()->data(Qt::UserRole).toInt());
    } catch (const std::exception&) {
        MessageService::error(modulo(), QStringLiteral("Não foi possível atualizar este registro no momento."));
    }
    mostrarOrdem();
}

void TfrmCadNivel::BtnMenosClick()
{
    if (!ordem_->currentItem())
        return;
    try {
        ApprovalLevels::descer(ordem_->currentItem()->data(Qt::UserRole).toInt());
    } catch (const std::exception&) {
        MessageService::error(modulo(), QStringLiteral("Não foi possível atualizar este registro no momento."));
    }
    mostrarOrdem();
}

TFrmCadMotivoCancel::TFrmCadMotivoCancel(const users::Rights& direitos, QWidget* parent)
    : QWidget(parent), direitos_(direitos)
{
    setObjectName(QStringLiteral("FrmCadMotivoCancel"));
    setWindowTitle(QStringLiteral("Motivo de Cancelamento"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    incluir_ = botao(barra, QStringLiteral("&Incluir"), this);
    editar_ = botao(barra, QStringLiteral("&Editar"), this);
    excluir_ = botao(barra, QStringLiteral("E&xcluir"), this);
    localizar_ = botao(barra, QStringLiteral("&Localizar"), this);
    gravar_ = botao(barra, QStringLiteral("&Gravar"), this);
    cancelar_ = botao(barra, QStringLiteral("&Cancelar"), this);
    barra->addStretch();
    auto* sair = botao(barra, QStringLiteral("&Sair"), this);
    raiz->addLayout(barra);
    auto* f = new QFormLayout;
    codigoEdit_ = new QLineEdit(this);
    codigoEdit_->setReadOnly(true);
    codigoEdit_->setMaximumWidth(60);
    descricao_ = new QLineEdit(this);
    descricao_->setMaxLength(50);
    f->addRow(QStringLiteral("Código..:"), codigoEdit_);
    f->addRow(QStringLiteral("Descrição..:"), descricao_);
    raiz->addLayout(f);
    lista_ = new QListWidget(this);
    raiz->addWidget(lista_, 1);
    resize(480, 320);
    connect(incluir_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::TBtnIncluirClick);
    connect(editar_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::TBtnEditarClick);
    connect(excluir_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::TBtnExcluirClick);
    connect(localizar_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::TBtnLocalizarClick);
    connect(gravar_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::BtnGravarClick);
    connect(cancelar_, &QPushButton::clicked, this, &TFrmCadMotivoCancel::BtnCancelarClick);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        if (!editando_)
            LocalizarMotivo(i->data(Qt::UserRole).toInt());
    });
    // Comes last, as it fills the list and sets the buttons created above.
    LocalizarMotivo(0);
}

void TFrmCadMotivoCancel::mostrarLista()
{
    // Cleared before the read, so a failure leaves the list empty beside the message, unlike
    // mostrarOrdem, which keeps the old one.
    lista_->clear();
    try {
        for (const auto& [codigo, descricao] : OrderCancellation::motivos()) {
            auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(codigo).arg(descricao), lista_);
            item->setData(Qt::UserRole, codigo);
        }
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8(e.what()));
    }
}

// A codigo_ above 0 is what Editar and Excluir need to act on. During an inclusion it already
// holds the proposed number, but editando_ keeps both buttons off.
void TFrmCadMotivoCancel::habilitar()
{
    incluir_->setEnabled(!editando_ && direitos_.Incluir);
    editar_->setEnabled(!editando_ && codigo_ > 0 && direitos_.Editar);
    excluir_->setEnabled(!editando_ && codigo_ > 0 && direitos_.Excluir);
    localizar_->setEnabled(!editando_ && direitos_.Localizar);
    gravar_->setEnabled(editando_);
    cancelar_->setEnabled(editando_);
    descricao_->setEnabled(editando_);
}

// Loads a stored reason into the form and ends editing; 0 or an unknown code leaves the fields
// empty with codigo_ at 0. The parameter must stay a copy: BtnGravarClick passes codigo_ itself,
// which is zeroed here before codigo is used.
void TFrmCadMotivoCancel::LocalizarMotivo(int codigo)
{
    editando_ = false;
    codigo_ = 0;
    codigoEdit_->clear();
    descricao_->clear();
    if (codigo > 0) {
        if (const std::optional<QString> d = OrderCancellation::descricaoMotivo(QString::number(codigo))) {
            codigo_ = codigo;
            codigoEdit_->setText(QString::number(codigo));
            descricao_->setText(*d);
        }
    }
    mostrarLista();
    habilitar();
}

void TFrmCadMotivoCancel::TBtnLocalizarClick()
{
    if (!direitos_.Localizar || editando_)
        return;
    QString codigo, registro;
    ui::PesquisaMotivoCancelamento(QString(), codigo, registro);
    if (!codigo.trimmed().isEmpty())
        LocalizarMotivo(codigo.trimmed().toInt());
}

void TFrmCadMotivoCancel::TBtnIncluirClick()
{
    if (!direitos_.Incluir)
        return;
    try {
        // Gives the number the new reason will have; the reason itself is written in
        // BtnGravarClick.
        codigo_ = OrderCancellation::proximoCodigoMotivo();
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QString::fromUtf8(e.what()));
        return;
    }
    editando_ = true;
    codigoEdit_->setText(QString::number(codigo_));
    descricao_->clear();
    habilitar();
    descricao_->setFocus();
}

void TFrmCadMotivoCancel::TBtnEditarClick()
{
    if (!direitos_.Editar)
        return;
    if (codigo_ <= 0)
        return;
    editando_ = true;
    habilitar();
}

void TFrmCadMotivoCancel::BtnGravarClick()
{
    if (!editando_)
        return;
    try {
        // A refusal comes back as a text and a failure as an exception. Both leave editando_ set,
        // so the user can correct the description and save again.
        if (const std::optional<QString> falta = OrderCancellation::gravarMotivo(codigo_, descricao_->text())) {
            MessageService::warning(QStringLiteral("KvMarlo"), *falta);
            descricao_->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"),
                              QStringLiteral("Ocorreu o seguinte erro:\n\r") + QString::fromUtf8(e.what()));
        return;
    }
    LocalizarMotivo(codigo_);
}

void TFrmCadMotivoCancel::BtnCancelarClick()
{
    // Tells an edit from an inclusion by whether the code is stored: editing reason 4 finds it and
    // reloads it, while a new reason with the proposed number 8 isn't found and the form is
    // emptied with 0.
    LocalizarMotivo(editando_ && OrderCancellation::descricaoMotivo(QString::number(codigo_)) ? codigo_ : 0);
}

void TFrmCadMotivoCancel::TBtnExcluirClick()
{
    if (!direitos_.Excluir)
        return;
    if (codigo_ <= 0)
        return;
    if (MessageService::question(QStringLiteral("KvMarlo"), QStringLiteral("Deseja excluir o registro?")) !=
        MessageButton::Yes)
        return;
    try {
        OrderCancellation::excluirMotivo(codigo_);
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"),
                              QStringLiteral("Ocorreu o seguinte erro\n\r") + QString::fromUtf8(e.what()));
        return;
    }
    // Reached when the deletion went through; after an error the reason stays loaded.
    LocalizarMotivo(0);
}

}  // namespace kv::sales

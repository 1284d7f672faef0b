/*
 * Maintains one file layout at a time as a small state machine that is browsing, adding or
 * editing. codigo_ holds the layout on screen, with 0 for none, and together with estado_ it
 * decides in ajustar which buttons and fields are live. Incluir and Editar leave browsing;
 * carregar is the way back, taken after a successful Gravar or Excluir and by Cancelar. When
 * numbering, saving or deleting fails in the database, a message is shown and the state stays as
 * it was.
 */
#include "reportgen/forms/TFRMCadLayOut.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/forms/TFrmLayOutItens.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {
const QString kCaixaDoLayout = QStringLiteral("KvMarlo");
}

TFRMCadLayOut::TFRMCadLayOut(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMCadLayOut"));
    setWindowTitle(QStringLiteral("Cadastro de LayOut"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const auto botao = [this, barra](const QString& t, const char* nome) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    btnIncluir = botao(QStringLiteral("&Incluir"), "btnIncluir");
    btnEditar = botao(QStringLiteral("&Editar"), "btnEditar");
    btnExcluir = botao(QStringLiteral("E&xcluir"), "btnExcluir");
    btnLocalizar = botao(QStringLiteral("&Localizar"), "btnLocalizar");
    btnGravar = botao(QStringLiteral("&Gravar"), "btnGravar");
    btnCancelar = botao(QStringLiteral("&Cancelar"), "btnCancelar");
    btnConfiguracao = botao(QStringLiteral("Configuração do LayOut"), "btnConfiguracao");
    // The stretch goes in before the last button, so btnSair is pushed to the far end of the bar.
    barra->addStretch();
    btnSair = botao(QStringLiteral("&Sair"), "btnSair");
    raiz->addLayout(barra);
    auto* f = new QFormLayout;
    lbCodigo = new QLabel(this);
    lbCodigo->setObjectName(QStringLiteral("lbCodigo"));
    edDescricao = new QLineEdit(this);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(80);
    f->addRow(QStringLiteral("Código:"), lbCodigo);
    f->addRow(QStringLiteral("Descrição:"), edDescricao);
    raiz->addLayout(f);
    raiz->addStretch();
    connect(btnIncluir, &QPushButton::clicked, this, &TFRMCadLayOut::Incluir);
    connect(btnEditar, &QPushButton::clicked, this, &TFRMCadLayOut::Editar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFRMCadLayOut::Excluir);
    connect(btnLocalizar, &QPushButton::clicked, this, &TFRMCadLayOut::Localizar);
    connect(btnGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TFRMCadLayOut::Cancelar);
    connect(btnConfiguracao, &QPushButton::clicked, this, &TFRMCadLayOut::ConfigurarLayout);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    resize(700, 160);
    // Code 0 skips the query, so opening the screen reads no layout; the call only empties the
    // fields and sets the first button states.
    carregar(0);
}

// Also drops whatever was being typed, since it always ends in browsing. A code with no stored
// layout ends like 0: carregar(7) without a layout 7 leaves codigo_ at 0, the fields blank and
// editing disabled.
void TFRMCadLayOut::carregar(int codigo)
{
    std::optional<LayoutDeArquivo> l;
    if (codigo > 0)
        l = CadastroDeLayouts().layout(codigo);
    codigo_ = l ? l->codigo : 0;
    lbCodigo->setText(l ? QString::number(l->codigo) : QString());
    edDescricao->setText(l ? l->descricao : QString());
    estado_ = Estado::Navegando;
    ajustar();
}

void TFRMCadLayOut::ajustar()
{
    const bool navegando = estado_ == Estado::Navegando;
    // This loop must run before the lines below: it also enables btnEditar and btnExcluir, which
    // are then narrowed to the case of a layout being shown.
    for (QPushButton* b : {btnIncluir, btnEditar, btnExcluir, btnLocalizar, btnSair})
        b->setEnabled(navegando);
    btnEditar->setEnabled(navegando && codigo_ > 0);
    btnExcluir->setEnabled(navegando && codigo_ > 0);
    btnConfiguracao->setEnabled(navegando && codigo_ > 0);
    btnGravar->setEnabled(!navegando);
    btnCancelar->setEnabled(!navegando);
    edDescricao->setEnabled(!navegando);
}

// The number is fetched before any state changes, so a database error leaves the screen browsing
// the same layout. While adding, the label may show 12 but codigo_ is 0, and codigo() answers 0.
void TFRMCadLayOut::Incluir()
{
    try {
        // The code the layout will likely take; it is drawn again when saved.
        lbCodigo->setText(QString::number(CadastroDeLayouts().proximoCodigo()));
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixaDoLayout, QStringLiteral("Ocorreu o seguinte erro: ") + QString::fromUtf8(e.what()));
        return;
    }
    codigo_ = 0;
    edDescricao->clear();
    estado_ = Estado::Incluindo;
    ajustar();
    edDescricao->setFocus();
}

void TFRMCadLayOut::Editar()
{
    if (codigo_ == 0)
        return;
    estado_ = Estado::Editando;
    ajustar();
}

bool TFRMCadLayOut::Gravar()
{
    // Read before carregar resets estado_. On failure neither the state nor the typed text is
    // touched, so the user can try again.
    const bool novo = estado_ == Estado::Incluindo;
    try {
        CadastroDeLayouts().gravarLayout({novo ? 0 : codigo_, edDescricao->text(), QStringLiteral("KVMARLO")});
    } catch (const db::DatabaseError&) {
        MessageService::error(kCaixaDoLayout, novo ? QStringLiteral("Não foi possível Gravar este registro no momento.")
                                                   : QStringLiteral("Não foi possível alterar este registro no momento."));
        return false;
    }
    carregar(0);
    return true;
}

void TFRMCadLayOut::Cancelar()
{
    // Editing reloads the stored text over the typed one; adding has nothing stored to return to.
    carregar(estado_ == Estado::Incluindo ? 0 : codigo_);
}

void TFRMCadLayOut::Excluir()
{
    if (codigo_ == 0)
        return;
    if (MessageService::question(kCaixaDoLayout, QStringLiteral("Deseja realmente excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        CadastroDeLayouts().excluirLayout(codigo_);
    } catch (const db::DatabaseError&) {
        MessageService::error(kCaixaDoLayout, QStringLiteral("Não foi possível Excluir este registro no momento."));
        return;
    }
    carregar(0);
}

void TFRMCadLayOut::Localizar()
{
    QString codigo;
    QString registro;
    ui::PesquisaLayout(QString(), codigo, registro);
    // A blank code means nothing was picked, and the current layout stays on screen.
    if (!codigo.trimmed().isEmpty())
        carregar(codigo.trimmed().toInt());
}

void TFRMCadLayOut::ConfigurarLayout()
{
    // The items hang on a stored code, so a layout still being added cannot be configured.
    if (codigo_ == 0)
        return;
    TFrmLayOutItens itens(codigo_, this);
    ModalRunner::exec(itens);
}

}  // namespace kv::reportgen

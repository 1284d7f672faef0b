#include "ui/forms/TKvRegistryForm.h"

#include "ui/forms/RegisterForms.h"

#include "ui/forms/ProximoCampo.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/FieldValueCheck.h"
#include "db/ServerFailureError.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "ui/RegistryRecord.h"
#include "ui/RegistryRowVersion.h"
#include "ui/TKvQuery.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include "ui/forms/StandardIcons.h"

#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::ui {

namespace {

const char* const kFalhaGravar = "Não foi possível Gravar este registro no momento.";
const char* const kSemEmpresa = "Nenhuma empresa selecionada. Selecione a empresa antes de gravar.";
const char* const kFalhaAlterar = "Não foi possível alterar este registro no momento.";
const char* const kFalhaExcluir = "Não foi possível Excluir este registro no momento.";
const char* const kConfirmaExcluir = "Deseja realmente excluir este registro?";

QToolButton* botaoFerramenta(QToolBar* barra, const char* nome, const QString& texto, const QString& dica,
                             QStyle::StandardPixmap icone)
{
    auto* botao = new QToolButton(barra);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(texto);
    botao->setToolTip(dica);
    botao->setIcon(iconePadrao(barra, icone));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    barra->addWidget(botao);
    return botao;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(iconePadrao(pai, icone));
    return b;
}

bool campoDeEntrada(QObject* objeto)
{
    return qobject_cast<QLineEdit*>(objeto) || qobject_cast<QCheckBox*>(objeto) ||
           qobject_cast<QRadioButton*>(objeto) || qobject_cast<QComboBox*>(objeto) ||
           qobject_cast<QAbstractSpinBox*>(objeto);
}

// Runs a step of the cycle and shows what the layer raised; false when it failed.
bool executar(const QString& legenda, const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const db::Abort&) {
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
    } catch (const ConversionError& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace

TKvRegistryForm::TKvRegistryForm(const QString& formName, QWidget* parent)
    : QWidget(parent, Qt::Window), formName_(formName)
{
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    TBtnIncluir = botaoFerramenta(ToolBar1, "TBtnIncluir", QStringLiteral("&Incluir"),
                                  QStringLiteral("Inclui um Novo Registro"), QStyle::SP_FileIcon);
    TBtnEditar =
        botaoFerramenta(ToolBar1, "TBtnEditar", QStringLiteral("&Editar"),
                        QStringLiteral("Edita o Registro Corrente"), QStyle::SP_FileDialogDetailedView);
    TBtnExcluir = botaoFerramenta(ToolBar1, "TBtnExcluir", QStringLiteral("E&xcluir"),
                                  QStringLiteral("Exclui o Registro Corrente"), QStyle::SP_TrashIcon);
    TBtnLocalizar = botaoFerramenta(ToolBar1, "TBtnLocalizar", QStringLiteral(" &Localizar "),
                                    QStringLiteral("Efetua Pesquisa na Base de Dados"),
                                    QStyle::SP_FileDialogContentsView);
    layout->addWidget(ToolBar1);

    PaCoPadrao = new QTabWidget(this);
    PaCoPadrao->setObjectName(QStringLiteral("PaCoPadrao"));
    PaCoPadrao->setDocumentMode(true);
    TaShPadrao = new QWidget(PaCoPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    PaCoPadrao->addTab(TaShPadrao, QString());
    layout->addWidget(PaCoPadrao, 1);

    auto* rodape = new QHBoxLayout;
    sbVerLog = new QToolButton(this);
    sbVerLog->setObjectName(QStringLiteral("sbVerLog"));
    sbVerLog->setText(QStringLiteral("Ver Log"));
    sbVerLog->setVisible(false);
    rodape->addWidget(sbVerLog);
    rodape->addStretch(1);
    BtnGravar = botao(this, "BtnGravar", QStringLiteral("&Gravar"), QStyle::SP_DialogSaveButton);
    BtnCancelar = botao(this, "BtnCancelar", QStringLiteral("&Cancelar"), QStyle::SP_DialogCancelButton);
    BtnSair = botao(this, "BtnSair", QStringLiteral("&Sair"), QStyle::SP_DialogCloseButton);
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    BtnCancelar->setFocusPolicy(Qt::ClickFocus);
    rodape->addWidget(BtnGravar);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnSair);
    layout->addLayout(rodape);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnLocalizarClick);
    connect(sbVerLog, &QToolButton::clicked, this, &TKvRegistryForm::sbVerLogClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TKvRegistryForm::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TKvRegistryForm::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TKvRegistryForm::BtnSairClick);

    // The opener's rights, as it last loaded them.
    const users::TConfigModulos& carregados = users::configModulos();
    direitos_.Incluir = carregados.Incluir;
    direitos_.Editar = carregados.Editar;
    direitos_.Excluir = carregados.Excluir;
    direitos_.Localizar = carregados.Localizar;
    direitos_.VisualizaLog = carregados.VisualizaLog;
    direitos_.Visible = carregados.Visible;
    direitos_.Enable = carregados.Enable;
}

TKvRegistryForm::~TKvRegistryForm()
{
    // The derived form's members are gone by now: its slots must not hear
    // the close.
    if (dataSet_) {
        QObject::disconnect(dataSet_, nullptr, this, nullptr);
        dataSet_->close();
    }
}

QString TKvRegistryForm::nomeModulo()
{
    const QString caption = configuracaoEmpresa().caption;
    return caption.isEmpty() ? PegarNomeModulo() : caption;
}

QString TKvRegistryForm::legenda() const
{
    return legendaFixa_.isEmpty() ? nomeModulo() : legendaFixa_;
}

void TKvRegistryForm::setDataSet(db::DataSet* dataSet)
{
    dataSet_ = dataSet;
    connect(dataSet_, &db::DataSet::stateChanged, this, &TKvRegistryForm::DaSoPadraoStateChange);
    DaSoPadraoStateChange();
}

void TKvRegistryForm::setChave(Chave chave, QLineEdit* edit, const QString& campo, int largura)
{
    chave_ = chave;
    chaveEdit_ = edit;
    campoChave_ = campo;
    chaveLargura_ = largura;
    politica_.chaveDigitada = chave != Chave::Gerada && edit;
    if (edit && chave == Chave::Texto)
        connect(edit, &QLineEdit::editingFinished, this, &TKvRegistryForm::ChaveExit);
    DaSoPadraoStateChange();
}

void TKvRegistryForm::setPolitica(const RegistryStateRules::Policy& politica)
{
    const bool chaveDigitada = politica_.chaveDigitada;
    politica_ = politica;
    politica_.chaveDigitada = chaveDigitada;
    politica_.temVerLog = politica.temVerLog || verLogOferecido_;
    DaSoPadraoStateChange();
}

void TKvRegistryForm::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    DaSoPadraoStateChange();
}

void TKvRegistryForm::registrarPesquisaF2(QLineEdit* edit, std::function<void()> pesquisa)
{
    pesquisasF2_.insert(edit, std::move(pesquisa));
    edit->installEventFilter(this);
}

void TKvRegistryForm::LocalizarRegistro(const QVariant& chave)
{
    if (!dataSet_)
        return;
    dataSet_->close();
    dataSet_->clearParams();
    if (!porEmpresa_) {
        dataSet_->setParam(QStringLiteral("Data1"), chave);
    } else {
        dataSet_->setParam(QStringLiteral("Data1"), empresaRegistro_);
        dataSet_->setParam(QStringLiteral("Data2"), chave);
    }
    dataSet_->open();
    RegistryRowVersion::remember(*dataSet_);
    marcarCodigoDoLog();
    atualizarRotulos();
}

void TKvRegistryForm::adicionarNavegacao()
{
    if (TBtnPrimeiro)
        return;
    ToolBar1->addSeparator();
    TBtnPrimeiro = botaoFerramenta(ToolBar1, "TBtnPrimeiro", QStringLiteral("&Primeiro"), QString(),
                                   QStyle::SP_MediaSkipBackward);
    TBtnAnterior = botaoFerramenta(ToolBar1, "TBtnAnterior", QStringLiteral("&Anterior"), QString(),
                                   QStyle::SP_MediaSeekBackward);
    TBtnProximo = botaoFerramenta(ToolBar1, "TBtnProximo", QString::fromUtf8("P&róximo"), QString(),
                                  QStyle::SP_MediaSeekForward);
    TBtnUltimo = botaoFerramenta(ToolBar1, "TBtnUltimo", QStringLiteral("&Ultimo"), QString(),
                                 QStyle::SP_MediaSkipForward);
    const auto mover = [this](void (db::DataSet::*passo)()) {
        return [this, passo] {
            if (dataSet_ && dataSet_->isOpen() && !dataSet_->isEditing())
                executar(legenda(), [&] {
                    (dataSet_->*passo)();
                    atualizarRotulos();
                });
        };
    };
    connect(TBtnPrimeiro, &QToolButton::clicked, this, mover(&db::DataSet::first));
    connect(TBtnAnterior, &QToolButton::clicked, this, mover(&db::DataSet::prior));
    connect(TBtnProximo, &QToolButton::clicked, this, mover(&db::DataSet::next));
    connect(TBtnUltimo, &QToolButton::clicked, this, mover(&db::DataSet::last));
    DaSoPadraoStateChange();
}

void TKvRegistryForm::adicionarPaginaLista()
{
    if (TaSh02)
        return;
    TaSh02 = new QWidget(PaCoPadrao);
    TaSh02->setObjectName(QStringLiteral("TaSh02"));
    auto* layout = new QVBoxLayout(TaSh02);
    auto* grade = new QTableView(TaSh02);
    grade->setObjectName(QStringLiteral("DBGrid1"));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (dataSet_) {
        auto* modelo = new db::DataSetModel(dataSet_, grade);
        grade->setModel(modelo);
        modelo->bindSelection(grade->selectionModel());
    }
    DBGrid1 = grade;
    layout->addWidget(grade);
    PaCoPadrao->addTab(TaSh02, QString::fromUtf8("Visualização Modo Lista"));
    DaSoPadraoStateChange();
}

void TKvRegistryForm::abrirVazio()
{
    executar(legenda(), [this] { LocalizarRegistro(chaveVazia_); });
}

void TKvRegistryForm::FormActivate()
{
    mostrarPagina();
    if (direitosProprios_)
        carregarDireitosDoForm();
}

void TKvRegistryForm::setVerLog(const QString& campoCodigo, const QString& tituloCodigo, const QString& tipo)
{
    verLogCampo_ = campoCodigo;
    verLogTitulo_ = tituloCodigo;
    verLogTipo_ = tipo;
    verLogOferecido_ = true;
    // The log carries who changed the record, in which company, and stops
    // growing at the configured number of rows.
    if (auto* consulta = qobject_cast<TKvQuery*>(dataSet_)) {
        consulta->User = users::loggedUser().id();
        consulta->Empresa = configuracaoEmpresa().CECODEMP;
        consulta->MaxLog = configuracaoEmpresa().maxLog;
    }
    setPolitica(politica_);
}

void TKvRegistryForm::marcarCodigoDoLog()
{
    auto* consulta = qobject_cast<TKvQuery*>(dataSet_);
    if (!verLogOferecido_ || !consulta || verLogCampo_.isEmpty() || !consulta->isOpen() ||
        consulta->isEmpty())
        return;
    consulta->Codigo = consulta->value(verLogCampo_).toString().trimmed();
}

void TKvRegistryForm::sbVerLogClick()
{
    auto* consulta = qobject_cast<TKvQuery*>(dataSet_);
    if (!consulta || !direitos_.VisualizaLog)
        return;
    executar(legenda(), [&] {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        VerLogCodigo(*consulta, verLogCampo_, verLogTitulo_, verLogTipo_,
                     e.todas ? CompanyScope::everyCompany() : CompanyScope::only(e.codigos));
    });
}

void TKvRegistryForm::carregarDireitosDoForm()
{
    executar(legenda(), [this] {
        users::TConfigModulos proprios;
        proprios.Usuario = users::configModulos().Usuario;
        proprios.Programa = users::configModulos().Programa;
        // A registry window without a menu item of its own (the client's
        // addresses) follows the item of the window that governs it.
        const QString governa = RegisterForms::governingItem(formName_);
        proprios.NomeForm = governa.isEmpty() ? formName_ : governa;
        proprios.CarregarPermissoesForm();
        users::Rights r = direitos_;
        r.Incluir = proprios.Incluir;
        r.Editar = proprios.Editar;
        r.Excluir = proprios.Excluir;
        r.Localizar = proprios.Localizar;
        r.VisualizaLog = proprios.VisualizaLog;
        setDireitos(r);
    });
}

void TKvRegistryForm::DaSoPadraoStateChange()
{
    const db::DataSet::State estado = dataSet_ ? dataSet_->state() : db::DataSet::State::Inactive;
    const RegistryStateRules::Controls c = RegistryStateRules::controles(estado, direitos_, politica_);
    TBtnIncluir->setEnabled(c.incluir);
    TBtnEditar->setEnabled(c.editar);
    TBtnExcluir->setEnabled(c.excluir);
    TBtnLocalizar->setEnabled(c.localizar);
    BtnGravar->setEnabled(c.gravar);
    BtnCancelar->setEnabled(c.cancelar);
    BtnSair->setEnabled(c.sair);
    for (int i = 0; i < PaCoPadrao->count(); ++i)
        if (PaCoPadrao->widget(i) != TaSh02)
            PaCoPadrao->widget(i)->setEnabled(paginasConsulta_.contains(PaCoPadrao->widget(i))
                                                  ? !RegistryStateRules::editando(estado)
                                                  : c.paginaEdicao);
    if (TaSh02)
        PaCoPadrao->setTabVisible(PaCoPadrao->indexOf(TaSh02), c.listaVisivel);
    for (QToolButton* b : {TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo})
        if (b)
            b->setEnabled(!RegistryStateRules::editando(estado));
    sbVerLog->setVisible(c.verLogVisivel);
    if (chaveEdit_ && politica_.chaveDigitada)
        chaveEdit_->setEnabled(c.chaveHabilitada);
}

bool TKvRegistryForm::novo() const
{
    return dataSet_ && dataSet_->state() == db::DataSet::State::Insert;
}

void TKvRegistryForm::mostrarPagina()
{
    PaCoPadrao->setCurrentWidget(TaShPadrao);
}

void TKvRegistryForm::focar(QWidget* campo)
{
    if (campo && campo->isEnabled())
        campo->setFocus();
}

void TKvRegistryForm::TBtnIncluirClick()
{
    if (!dataSet_)
        return;
    executar(legenda(), [this] {
        const QVariant chave = proporChave();
        mostrarPagina();
        if (!dataSet_->isOpen())
            dataSet_->open();
        dataSet_->insert();
        if (chave.isValid() && !campoChave_.isEmpty())
            dataSet_->setValue(campoChave_, chave);
        novoRegistro();
        atualizarRotulos();
        focar(politica_.chaveDigitada ? chaveEdit_.data() : primeiroCampo_.data());
    });
}

void TKvRegistryForm::TBtnEditarClick()
{
    if (!dataSet_ || !dataSet_->isOpen() || dataSet_->isEmpty())
        return;
    executar(legenda(), [this] {
        mostrarPagina();
        dataSet_->edit();
        focar(primeiroCampo_);
    });
}

void TKvRegistryForm::ChaveExit()
{
    if (!dataSet_ || !dataSet_->isEditing() || !chaveEdit_ || chave_ != Chave::Texto)
        return;
    const QString texto = RegistryRecord::chaveTexto(chaveEdit_->text(), chaveLargura_);
    executar(legenda(), [&] {
        dataSet_->setValue(campoChave_, texto);
        chaveEdit_->setText(texto);
    });
}

bool TKvRegistryForm::testarDuplicidade(const Duplicidade& teste)
{
    int quantidade = 0;
    try {
        quantidade = RegistryRecord::contarDuplicados(
            teste.conexao.isEmpty() ? dataSet_->connectionName() : teste.conexao, teste.tabela, teste.campo,
            teste.valor, teste.campoEmpresa, teste.empresa);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), RegistryRecord::falhaDuplicidade(e.message()));
        return false;
    }
    if (quantidade <= 0)
        return true;
    MessageService::show({teste.tipo, teste.legenda.isEmpty() ? legenda() : teste.legenda, teste.mensagem});
    if (teste.proporNovaChave)
        executar(legenda(), [this] {
            const QVariant chave = proporChave();
            if (chave.isValid() && !campoChave_.isEmpty())
                dataSet_->setValue(campoChave_, chave);
        });
    focar(chaveEdit_);
    return false;
}

bool TKvRegistryForm::datasAceitas()
{
    for (db::FieldBinder* binder : findChildren<db::FieldBinder*>()) {
        if (binder->dataSet() != dataSet_ || !binder->holdsInvalidDate())
            continue;
        MessageService::warning(legenda(), QString::fromUtf8(db::FieldBinder::invalidDateMessage()));
        // The pages that hold the edit are shown.
        QLineEdit* edit = binder->edit();
        for (QWidget* w = edit; w && w != this; w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < abas->count(); ++i)
                    if (abas->widget(i)->isAncestorOf(edit))
                        abas->setCurrentIndex(i);
        focar(edit);
        return false;
    }
    return true;
}

void TKvRegistryForm::BtnGravarClick()
{
    if (!dataSet_ || !dataSet_->isEditing())
        return;
    if (chave_ == Chave::Texto)
        ChaveExit();
    if (semEmpresa()) {
        // A record of no company could never be shown again.
        MessageService::error(legenda(), QString::fromUtf8(kSemEmpresa));
        return;
    }
    if (!datasAceitas() || !validar())
        return;
    const bool inclusao = novo();
    if (inclusao && !chaveLivre())
        return;
    try {
        RegistryRecord::gravar(*dataSet_, [this, inclusao](db::Transaction& t) {
            if (!inclusao)  // nothing of the save goes over another workstation's
                RegistryRowVersion::claim(*dataSet_);
            antesDoPost(t);
            marcarCodigoDoLog();
        });
    } catch (const db::Abort&) {
        return;
    } catch (const db::FieldValueError& e) {
        // Which field and why: the user can mend it, the form keeps what was typed.
        falhaDeCampo_ = true;
        mostrarFalhaGravar(inclusao, e.message());
        falhaDeCampo_ = false;
        atualizarRotulos();
        return;
    } catch (const db::ServerFailureError& e) {
        // Another workstation or the server got in the way: the data layer's
        // sentence says so and that the typed values are kept.
        MessageService::error(legenda(), e.message());
        atualizarRotulos();
        return;
    } catch (const db::DatabaseError& e) {
        mostrarFalhaGravar(inclusao, e.message());
        atualizarRotulos();
        return;
    } catch (const std::exception& e) {
        mostrarFalhaGravar(inclusao, QString::fromUtf8(e.what()));
        atualizarRotulos();
        return;
    }
    executar(legenda(), [&] { LocalizarRegistro(chaveAposGravar(inclusao)); });
    aposGravar(inclusao);
}

bool TKvRegistryForm::semEmpresa() const
{
    const QString campo = QStringLiteral("CECODEMP");
    return dataSet_->hasField(campo) && dataSet_->value(campo).toString().trimmed().isEmpty() &&
           configuracaoEmpresa().CECODEMP.trimmed().isEmpty();
}

void TKvRegistryForm::mostrarFalhaGravar(bool inclusao, const QString& erro)
{
    const bool textoGravar = inclusao || mensagemGravarUnica_;
    // The server's own text stays out of the box; a value its column cannot
    // hold is said, since the user can mend it.
    MessageService::error(legenda(), QString::fromUtf8(textoGravar ? kFalhaGravar : kFalhaAlterar) +
                                         (falhaDeCampo_ ? u'\n' + erro : QString()));
}

void TKvRegistryForm::mostrarFalhaExcluir(const QString&)
{
    MessageService::error(legenda(), QString::fromUtf8(kFalhaExcluir));
}

void TKvRegistryForm::BtnCancelarClick()
{
    if (!dataSet_)
        return;
    executar(legenda(), [this] {
        if (dataSet_->isEditing())
            dataSet_->cancel();
        dataSet_->cancelUpdates();
        atualizarRotulos();
    });
}

void TKvRegistryForm::TBtnExcluirClick()
{
    if (!dataSet_ || !dataSet_->isOpen() || dataSet_->isEmpty() || dataSet_->isEditing())
        return;
    bool pode = false;
    if (!executar(legenda(), [&] { pode = podeExcluir(); }) || !pode)
        return;
    const QString confirmacao =
        confirmacaoExcluir_.isEmpty() ? QString::fromUtf8(kConfirmaExcluir) : confirmacaoExcluir_;
    if (MessageService::question(legendaExcluir_.isEmpty() ? legenda() : legendaExcluir_, confirmacao,
                                 {MessageButton::Yes, MessageButton::No}, excluirPadrao_) != MessageButton::Yes)
        return;
    try {
        RegistryRecord::excluir(*dataSet_);
    } catch (const db::DatabaseError& e) {
        mostrarFalhaExcluir(e.message());
    } catch (const std::exception& e) {
        mostrarFalhaExcluir(QString::fromUtf8(e.what()));
    }
    executar(legenda(), [this] { LocalizarRegistro(chaveVazia_); });
}

void TKvRegistryForm::TBtnLocalizarClick()
{
    QVariant chave = chaveVazia_;
    if (!executar(legenda(), [&] { chave = pesquisar(); }))
        chave = chaveVazia_;
    executar(legenda(), [&] { LocalizarRegistro(chave); });
}

void TKvRegistryForm::BtnSairClick()
{
    close();
}

void TKvRegistryForm::showEvent(QShowEvent* event)
{
    // A registry of a few short fields would open as narrow as its tool
    // bar, its edits too short for their codes and names.
    if (!larguraAjustada_) {
        larguraAjustada_ = true;
        constexpr int kLarguraMinima = 560;
        if (width() < kLarguraMinima)
            resize(kLarguraMinima, height());
    }
    QWidget::showEvent(event);
    instalarTeclado();
    FormActivate();
}

void TKvRegistryForm::closeEvent(QCloseEvent* event)
{
    // The window's close box may end an edit; its changes are dropped.
    if (dataSet_ && dataSet_->isEditing())
        executar(legenda(), [this] {
            dataSet_->cancel();
            dataSet_->cancelUpdates();
        });
    QWidget::closeEvent(event);
}

void TKvRegistryForm::avancarComEnter(QWidget* campo)
{
    // Leave the field for the next one, so its exit checks run, then let an
    // edit run what it does on Enter (a look-up may put the focus back on it).
    focarProximoCampo(campo);
    if (auto* edit = qobject_cast<QLineEdit*>(campo); edit && edit->hasAcceptableInput())
        emit edit->returnPressed();
}

void TKvRegistryForm::instalarTeclado()
{
    if (tecladoInstalado_)
        return;
    tecladoInstalado_ = true;
    const auto filhos = findChildren<QWidget*>();
    for (QWidget* w : filhos)
        if (campoDeEntrada(w))
            w->installEventFilter(this);
}

bool TKvRegistryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->key() == Qt::Key_F2) {
        const auto it = pesquisasF2_.constFind(qobject_cast<QLineEdit*>(watched));
        if (it != pesquisasF2_.constEnd()) {
            it.value()();
            return true;
        }
    }
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && campoDeEntrada(watched)) {
        avancarComEnter(qobject_cast<QWidget*>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::ui

#include "finance/recurring/forms/TfrmCadFixoDespesas.h"

#include "common/AmountText.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "finance/recurring/FixedExpenseLookups.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/AmountEdits.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "ui/TKvQuery.h"
#include "ui/forms/AccountAndTypeBinders.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

namespace {

QLineEdit* dataDaDespesaFixa(QWidget* pai, const char* nome)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// A masked date edit with nothing typed reads as blank.
QDate dataDaMascara(const QLineEdit* e)
{
    return QDate::fromString(e->displayText().trimmed(), formatoData());
}

QLineEdit* codigoDaDespesaFixa(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setMaxLength(tamanho);
    e->setMaximumWidth(90);
    return e;
}

const char* const kMesesDaDespesaFixa[] = {"00 - TODOS",    "01 - Janeiro", "02 - Fevereiro", "03 - Março",
                                           "04 - Abril",    "05 - Maio",    "06 - Junho",     "07 - Julho",
                                           "08 - Agosto",   "09 - Setembro", "10 - Outubro",  "11 - Novembro",
                                           "12 - Dezembro"};

}  // namespace

TfrmCadFixoDespesas::TfrmCadFixoDespesas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCadFixoDespesas"));
    setWindowTitle(QStringLiteral("Despesas Fixas"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    raiz->addWidget(barra);
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = ui::namedWidget<QToolButton>(barra, nome);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    TBtnIncluir = botao("TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botao("TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botao("TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnLocalizar = botao("TBtnLocalizar", QStringLiteral(" &Localizar "));
    sbVerLog = botao("sbVerLog", QStringLiteral("Ver Log"));

    PaCoPadrao = ui::namedWidget<QTabWidget>(this, "PaCoPadrao");
    raiz->addWidget(PaCoPadrao, 1);
    auto* pagina = ui::namedWidget<QWidget>(PaCoPadrao, "TaShPadrao");
    PaCoPadrao->addTab(pagina, QStringLiteral("Despesas Fixas"));
    auto* g = new QGridLayout(pagina);
    int l = 0;
    const auto rotulo = [&](const QString& texto) { return new QLabel(texto, pagina); };

    DtCadastro = dataDaDespesaFixa(pagina, "DtCadastro");
    DtInicio = dataDaDespesaFixa(pagina, "DtInicio");
    DtTermino = dataDaDespesaFixa(pagina, "DtTermino");
    g->addWidget(rotulo(QStringLiteral("Data de Cadastro")), l, 0);
    g->addWidget(DtCadastro, l, 1);
    g->addWidget(rotulo(QStringLiteral("Data de Inicio")), l, 2);
    g->addWidget(DtInicio, l, 3);
    g->addWidget(rotulo(QStringLiteral("Data de Término")), l, 4);
    g->addWidget(DtTermino, l++, 5);

    EdDescricao = ui::namedWidget<QLineEdit>(pagina, "EdDescricao");
    EdDescricao->setMaxLength(40);
    g->addWidget(rotulo(QStringLiteral("Descrição")), l, 0);
    g->addWidget(EdDescricao, l++, 1, 1, 5);

    CbMes = ui::namedWidget<QComboBox>(pagina, "CbMes");
    for (const char* mes : kMesesDaDespesaFixa)
        CbMes->addItem(QString::fromUtf8(mes));
    CbDia = ui::namedWidget<QComboBox>(pagina, "CbDia");
    for (int dia = 1; dia <= 30; ++dia)
        CbDia->addItem(StrZero(dia, 2));
    EdValor = ui::namedWidget<QLineEdit>(pagina, "EdValor");
    EdValor->setMaximumWidth(140);
    EdValor->setAlignment(Qt::AlignRight);
    g->addWidget(rotulo(QStringLiteral("Mês")), l, 0);
    g->addWidget(CbMes, l, 1);
    g->addWidget(rotulo(QStringLiteral("Dia")), l, 2);
    g->addWidget(CbDia, l, 3);
    g->addWidget(rotulo(QStringLiteral("Valor")), l, 4);
    g->addWidget(EdValor, l++, 5);

    const auto linhaDeCodigo = [&](const QString& texto, QLineEdit* edit, QLabel*& nome, const char* nomeRotulo,
                                   const char* nomeBusca, std::function<void()> busca) {
        nome = ui::namedWidget<QLabel>(pagina, nomeRotulo);
        g->addWidget(rotulo(texto), l, 0);
        g->addWidget(edit, l, 1);
        g->addWidget(nome, l++, 2, 1, 4);
        ui::adicionarPesquisa(edit, QLatin1String(nomeBusca), std::move(busca));
    };
    EdConta = codigoDaDespesaFixa(pagina, "EdConta", 5);
    linhaDeCodigo(QStringLiteral("Conta Corrente"), EdConta, LbConta, "LbConta", "SbConta",
                  [this] { pesquisarConta(); });
    EdDespesa = codigoDaDespesaFixa(pagina, "EdDespesa", 7);
    linhaDeCodigo(QStringLiteral("Despesa"), EdDespesa, LbDespesa, "LbDespesa", "SbDespesa",
                  [this] { pesquisarDespesa(); });
    EdFornecedor = codigoDaDespesaFixa(pagina, "EdFornecedor", 5);
    linhaDeCodigo(QStringLiteral("Fornecedor"), EdFornecedor, LbFornecedor, "LbFornecedor", "SbFornecedor",
                  [this] { pesquisarFornecedor(); });
    EdTipo = codigoDaDespesaFixa(pagina, "EdTipo", 4);
    linhaDeCodigo(QStringLiteral("Tipo"), EdTipo, LbTipo, "LbTipo", "SbTipo", [this] { pesquisarTipo(); });
    EdDocumento = ui::namedWidget<QLineEdit>(pagina, "EdDocumento");
    EdDocumento->setMaxLength(12);
    EdDocumento->setMaximumWidth(140);
    g->addWidget(rotulo(QStringLiteral("Documento")), l, 0);
    g->addWidget(EdDocumento, l++, 1);
    EdCentroCusto = codigoDaDespesaFixa(pagina, "EdCentroCusto", 9);
    linhaDeCodigo(QStringLiteral("Centro de Custo"), EdCentroCusto, LbCentroCusto, "LbCentroCusto",
                  "SbCentroCusto", [this] { pesquisarCentroCusto(); });
    g->setRowStretch(l, 1);
    g->setColumnStretch(5, 1);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGravar = ui::namedButton(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedButton(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnGravar);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnSair);
    ui::enterAvancaCampo(this, {BtnGravar, BtnCancelar, BtnSair});

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfrmCadFixoDespesas::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadFixoDespesas::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadFixoDespesas::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmCadFixoDespesas::TBtnLocalizarClick);
    connect(sbVerLog, &QToolButton::clicked, this, &TfrmCadFixoDespesas::sbVerLogClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCadFixoDespesas::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadFixoDespesas::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // Every edit: the code look-ups on leaving, the amount's keys in "Valor"
    // and a comma typed anywhere else taken as a point.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    connect(EdDescricao, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = EdDescricao->cursorPosition();
            EdDescricao->setText(t.toUpper());
            EdDescricao->setCursorPosition(pos);
        }
    });
    connect(EdDocumento, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = EdDocumento->cursorPosition();
            EdDocumento->setText(t.toUpper());
            EdDocumento->setCursorPosition(pos);
        }
    });
    // A typed supplier code is looked up again when it is left.
    connect(EdFornecedor, &QLineEdit::textEdited, this, [this] { fornecedor_ = -1; });

    pesquisaDespesaFixa = [] {
        QString registro;
        ui::PesquisaDespesaFixa(QString(), QString(), registro);
        return registro.toInt();
    };
    LocalizarRegistro(0);
}

QString TfrmCadFixoDespesas::legenda() const
{
    return configuracaoEmpresa().caption;
}

void TfrmCadFixoDespesas::mudarEstado(Estado estado)
{
    estado_ = estado;
    const bool consulta = estado == Estado::Consulta;
    TBtnIncluir->setEnabled(consulta && direitos_.Incluir);
    TBtnEditar->setEnabled(consulta && direitos_.Editar && despesa_.registro > 0);
    TBtnExcluir->setEnabled(consulta && direitos_.Excluir && despesa_.registro > 0);
    TBtnLocalizar->setEnabled(consulta && direitos_.Localizar);
    sbVerLog->setVisible(direitos_.VisualizaLog);
    sbVerLog->setEnabled(consulta && despesa_.registro > 0);
    BtnGravar->setEnabled(!consulta);
    BtnCancelar->setEnabled(!consulta);
    BtnSair->setEnabled(consulta);
    PaCoPadrao->setEnabled(!consulta);
}

void TfrmCadFixoDespesas::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    mudarEstado(estado_);
}

void TfrmCadFixoDespesas::sbVerLogClick()
{
    if (despesa_.registro <= 0)
        return;
    try {
        const std::unique_ptr<ui::TKvQuery> consulta = FixedExpenses::consultaDoLog(despesa_.registro);
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLog(*consulta, e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda(), QString::fromUtf8(ex.what()));
    }
}

void TfrmCadFixoDespesas::LocalizarRegistro(int registro)
{
    try {
        despesa_ = registro > 0 ? FixedExpenses::ler(registro) : FixedExpenses::Despesa{};
    } catch (const db::DatabaseError& e) {
        despesa_ = {};
        MessageService::error(legenda(), e.message());
    }
    mostrar();
    mudarEstado(Estado::Consulta);
}

void TfrmCadFixoDespesas::limparCodigos()
{
    for (QLineEdit* e : {EdConta, EdDespesa, EdFornecedor, EdTipo, EdCentroCusto})
        e->clear();
    for (QLabel* l : {LbConta, LbDespesa, LbFornecedor, LbTipo, LbCentroCusto})
        l->clear();
    conta_ = despesaCodigo_ = fornecedor_ = tipo_ = centro_ = 0;
}

void TfrmCadFixoDespesas::mostrar()
{
    limparCodigos();
    const FixedExpenses::Despesa& d = despesa_;
    const bool linha = d.registro > 0;
    mostrarData(DtCadastro, d.cadastro);
    mostrarData(DtInicio, d.inicio);
    mostrarData(DtTermino, d.termino);
    EdDescricao->setText(d.descricao);
    CbMes->setCurrentIndex(linha && d.mes >= 0 && d.mes <= 12 ? d.mes : 0);
    CbDia->setCurrentIndex(linha && d.dia >= 1 && d.dia <= 30 ? d.dia - 1 : 0);
    EdValor->setText(linha ? amountText(d.valor) : QString());
    EdDocumento->setText(d.documento);
    if (!linha)
        return;
    try {
        if (d.conta > 0) {
            EdConta->setText(FixedExpenseLookups::codigoDaConta(d.conta));
            EdContaExit();
        }
        if (d.despesa > 0) {
            if (const auto r = FixedExpenseLookups::despesaPorChave(d.despesa)) {
                EdDespesa->setText(r->codigo);
                LbDespesa->setText(r->descricao);
                despesaCodigo_ = d.despesa;
            }
        }
        mostrarFornecedor(d.fornecedor);
        EdFornecedor->setText(PegarCampoPorChave(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                                 QStringLiteral("FO_REDUZIDO"), d.fornecedor));
        if (d.tipo > 0) {
            EdTipo->setText(PegarCampoPorChave(QStringLiteral("TIPOS"), QStringLiteral("TP_REGISTRO"),
                                               QStringLiteral("TP_CODIGO"), d.tipo));
            LbTipo->setText(PegarCampoPorChave(QStringLiteral("TIPOS"), QStringLiteral("TP_REGISTRO"),
                                               QStringLiteral("TP_DESCRICAO"), d.tipo));
            tipo_ = d.tipo;
        }
        if (d.centroCusto > 0) {
            EdCentroCusto->setText(PegarCampoPorChave(QStringLiteral("DEPARTAMENTOS"), QStringLiteral("DE_REGISTRO"),
                                                      QStringLiteral("DE_CODIGO"), d.centroCusto));
            LbCentroCusto->setText(PegarCampoPorChave(QStringLiteral("DEPARTAMENTOS"),
                                                      QStringLiteral("DE_REGISTRO"), QStringLiteral("DE_DESCRICAO"),
                                                      d.centroCusto));
            centro_ = d.centroCusto;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
}

void TfrmCadFixoDespesas::TBtnIncluirClick()
{
    despesa_ = {};
    mostrar();
    mudarEstado(Estado::Inclusao);
    DtCadastro->setFocus();
}

void TfrmCadFixoDespesas::TBtnEditarClick()
{
    if (despesa_.registro <= 0)
        return;
    mudarEstado(Estado::Edicao);
    DtCadastro->setFocus();
}

void TfrmCadFixoDespesas::BtnCancelarClick()
{
    LocalizarRegistro(despesa_.registro);
}

void TfrmCadFixoDespesas::TBtnLocalizarClick()
{
    LocalizarRegistro(pesquisaDespesaFixa ? pesquisaDespesaFixa() : 0);
}

void TfrmCadFixoDespesas::BtnGravarClick()
{
    if (estado_ == Estado::Consulta)
        return;
    // A code typed and not yet left is looked up first.
    for (auto exit : {&TfrmCadFixoDespesas::EdContaExit, &TfrmCadFixoDespesas::EdDespesaExit,
                      &TfrmCadFixoDespesas::EdFornecedorExit, &TfrmCadFixoDespesas::EdTipoExit,
                      &TfrmCadFixoDespesas::EdCentroCustoExit})
        if (!(this->*exit)())
            return;
    FixedExpenses::Despesa d = despesa_;
    d.cadastro = dataDaMascara(DtCadastro);
    d.inicio = dataDaMascara(DtInicio);
    d.termino = dataDaMascara(DtTermino);
    d.descricao = EdDescricao->text().trimmed().toUpper();
    d.mes = CbMes->currentIndex();
    d.dia = CbDia->currentIndex() + 1;
    d.valor = valorDe(EdValor);
    d.conta = conta_;
    d.despesa = despesaCodigo_;
    d.fornecedor = fornecedor_ > 0 ? fornecedor_ : 0;
    d.tipo = tipo_;
    d.documento = EdDocumento->text().trimmed().toUpper();
    d.centroCusto = centro_;

    const QString recusa = FixedExpenses::recusa(d);
    if (!recusa.isEmpty()) {
        if (d.inicio.isValid() && (!d.termino.isValid() || d.termino >= d.inicio)) {
            Aviso(recusa);
            EdFornecedor->setFocus();
        } else {
            MessageService::error(legenda(), recusa);
            DtInicio->setFocus();
        }
        return;
    }
    const bool novo = estado_ == Estado::Inclusao;
    bool previsao = false;
    if (novo && d.termino.isValid())
        previsao = MessageService::question(legenda(), QStringLiteral("Deseja gerar títulos de previsão ?"),
                                            {MessageButton::Yes, MessageButton::No},
                                            MessageButton::Yes) == MessageButton::Yes;
    try {
        FixedExpenses::gravar(d, previsao);
    } catch (const RecurringRuleError& e) {
        // A refused forecast: nothing was written, the typed values stay.
        MessageService::information(legenda(), e.message());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), novo ? QStringLiteral("Não foi possível Gravar este registro no momento.")
                                              : QStringLiteral("Não foi possível alterar este registro no momento."));
        return;
    }
    LocalizarRegistro(0);
}

void TfrmCadFixoDespesas::TBtnExcluirClick()
{
    if (estado_ != Estado::Consulta || despesa_.registro <= 0)
        return;
    if (MessageService::question(QStringLiteral("KvMarlo"), QStringLiteral("Deseja realmente excluir este registro? "),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::No) != MessageButton::Yes)
        return;
    try {
        FixedExpenses::excluir(despesa_.registro);
    } catch (const db::DatabaseError&) {
        MessageService::error(legenda(), QStringLiteral("Não foi possível Excluir este registro no momento."));
        return;
    }
    LocalizarRegistro(0);
}

bool TfrmCadFixoDespesas::EdContaExit()
{
    const QString codigo = EdConta->text().trimmed();
    conta_ = 0;
    LbConta->clear();
    if (codigo.isEmpty())
        return true;
    try {
        conta_ = FixedExpenseLookups::contaPorCodigo(codigo.toInt());
        if (conta_ > 0) {
            int registro = 0;
            ui::MostrarContaCorrente(EdConta, LbConta, nullptr, false, registro);
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return false;
    }
    if (conta_ <= 0) {
        MessageService::warning(legenda(), QStringLiteral("Conta não encontrada."));
        EdConta->setFocus();
        return false;
    }
    return true;
}

bool TfrmCadFixoDespesas::EdDespesaExit()
{
    despesaCodigo_ = 0;
    LbDespesa->clear();
    const QString texto = EdDespesa->text().trimmed();
    if (texto.isEmpty())
        return true;
    const QStringList partes = texto.split(QLatin1Char('.'));
    const int cod1 = partes.value(0).trimmed().toInt();
    const int cod2 = partes.value(1).trimmed().toInt();
    EdDespesa->setText(StrZero(cod1, 3) + QLatin1Char('.') + StrZero(cod2, 3));
    try {
        if (const auto r = FixedExpenseLookups::despesa(cod1, cod2)) {
            despesaCodigo_ = r->chave;
            LbDespesa->setText(r->descricao);
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return false;
    }
    return true;
}

void TfrmCadFixoDespesas::mostrarFornecedor(int chave)
{
    fornecedor_ = chave;
    LbFornecedor->setText(chave > 0 ? PegarCampoPorChave(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                                         QStringLiteral("FO_RAZAO"), chave)
                                    : QString());
}

bool TfrmCadFixoDespesas::EdFornecedorExit()
{
    const QString reduzido = EdFornecedor->text().trimmed();
    if (reduzido.isEmpty()) {
        mostrarFornecedor(0);
        return true;
    }
    if (fornecedor_ > 0)
        return true;
    try {
        QString chave;
        ui::PegarCodigoFornecedorPorReduzido(reduzido, QString(), chave);
        if (chave.trimmed().isEmpty() || chave.trimmed() == QStringLiteral("0")) {
            mostrarFornecedor(0);
            MessageService::information(legenda(), QStringLiteral("Fornecedor não encontrado!"));
            EdFornecedor->setFocus();
            return false;
        }
        mostrarFornecedor(chave.toInt());
    } catch (const db::DatabaseError& e) {
        mostrarFornecedor(0);
        MessageService::error(legenda(), e.message());
        return false;
    }
    return true;
}

bool TfrmCadFixoDespesas::EdTipoExit()
{
    tipo_ = 0;
    LbTipo->clear();
    const QString codigo = EdTipo->text().trimmed();
    if (codigo.isEmpty())
        return true;
    try {
        if (const auto r = FixedExpenseLookups::tipo(codigo)) {
            tipo_ = r->chave;
            LbTipo->setText(r->descricao);
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return false;
    }
    if (tipo_ <= 0) {
        MessageService::warning(legenda(), QStringLiteral("Tipo não encontrado."));
        EdTipo->setFocus();
        return false;
    }
    return true;
}

bool TfrmCadFixoDespesas::EdCentroCustoExit()
{
    centro_ = 0;
    LbCentroCusto->clear();
    const QString codigo = EdCentroCusto->text().trimmed();
    if (codigo.isEmpty())
        return true;
    bool numero = false;
    const int valor = codigo.toInt(&numero);
    try {
        if (numero)
            if (const auto r = FixedExpenseLookups::centroCusto(valor)) {
                centro_ = r->chave;
                LbCentroCusto->setText(r->descricao);
            }
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return false;
    }
    if (centro_ <= 0) {
        MessageService::warning(legenda(), QStringLiteral("Centro de Custo não encontrado."));
        EdCentroCusto->setFocus();
        return false;
    }
    return true;
}

void TfrmCadFixoDespesas::pesquisarConta()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (!codigo.trimmed().isEmpty()) {
        EdConta->setText(codigo.trimmed());
        EdContaExit();
    }
}

void TfrmCadFixoDespesas::pesquisarDespesa()
{
    QString codigo, registro;
    ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, configuracaoEmpresa().EM_RECDESPCOD, registro);
    if (!codigo.trimmed().isEmpty()) {
        EdDespesa->setText(codigo.trimmed());
        EdDespesaExit();
    }
}

void TfrmCadFixoDespesas::pesquisarFornecedor()
{
    QString codigo, registro;
    ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo, registro);
    if (registro.toInt() <= 0)
        return;
    mostrarFornecedor(registro.toInt());
    EdFornecedor->setText(PegarCampoPorChave(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                             QStringLiteral("FO_REDUZIDO"), registro.toInt()));
}

void TfrmCadFixoDespesas::pesquisarTipo()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
    if (!codigo.trimmed().isEmpty()) {
        EdTipo->setText(codigo.trimmed());
        EdTipoExit();
    }
}

void TfrmCadFixoDespesas::pesquisarCentroCusto()
{
    QString codigo, registro;
    ui::PesquisaDepartamentoCodigo(QStringLiteral("TfrmCadDepartamentos"), codigo,
                                   configuracaoEmpresa().EM_DEPARTAMENTOCOD, registro);
    if (!codigo.trimmed().isEmpty()) {
        EdCentroCusto->setText(codigo.trimmed());
        EdCentroCustoExit();
    }
}

bool TfrmCadFixoDespesas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && estado_ != Estado::Consulta) {
        if (watched == EdConta)
            EdContaExit();
        else if (watched == EdDespesa)
            EdDespesaExit();
        else if (watched == EdFornecedor)
            EdFornecedorExit();
        else if (watched == EdTipo)
            EdTipoExit();
        else if (watched == EdCentroCusto)
            EdCentroCustoExit();
    } else if (watched != EdValor && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->text() == QStringLiteral(",")) {
        if (auto* e = qobject_cast<QLineEdit*>(watched)) {
            e->insert(QStringLiteral("."));
            return true;
        }
    } else if (watched == EdValor && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        if (t == QStringLiteral("+") || t == QStringLiteral("-") || t.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0)
            return true;
        if (t == QStringLiteral(",") || t == QStringLiteral(".")) {
            if (!EdValor->text().contains(QLatin1Char(',')))
                EdValor->insert(QStringLiteral(","));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring

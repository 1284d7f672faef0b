#include "registries/forms/TfrmCadReceitas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/ChartAccount.h"
#include "registries/CodeTableQueries.h"
#include "registries/RegistriesFormCalls.h"
#include "registries/RevenueRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/NamedWidgets.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

}  // namespace

TfrmCadReceitas::TfrmCadReceitas(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadReceitas"), parent), pesquisaPlano(&PesquisarPlanoContas)
{
    setWindowTitle(QStringLiteral("Receitas Financeiras"));
    PaCoPadrao->setTabText(0, QStringLiteral("Receitas"));
    auto* g = new QGridLayout(TaShPadrao);
    DBEdCod1 = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCod1");
    DBEdCod2 = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCod2");
    for (QLineEdit* e : {DBEdCod1, DBEdCod2}) {
        e->setMaxLength(3);
        e->setValidator(new QIntValidator(0, 999, e));
        e->setMaximumWidth(60);
    }
    LbCodigo = ui::namedWidget<QLabel>(TaShPadrao, "LbCodigo");
    DBEdDesc1 = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDesc1");
    DBEdDesc1->setMaxLength(40);
    DBEdDesc2 = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDesc2");
    DBEdDesc2->setMaxLength(40);
    DBEdCtDeb = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCtDeb");
    DBEdCtCre = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCtCre");
    SbCtDeb = ui::namedWidget<QToolButton>(TaShPadrao, "SbCtDeb");
    SbCtCre = ui::namedWidget<QToolButton>(TaShPadrao, "SbCtCre");
    LbCtDeb = ui::namedWidget<QLabel>(TaShPadrao, "LbCtDeb");
    LbCtCre = ui::namedWidget<QLabel>(TaShPadrao, "LbCtCre");
    LbGrauDeb = ui::namedWidget<QLabel>(TaShPadrao, "LbGrauDeb");
    LbGrauCre = ui::namedWidget<QLabel>(TaShPadrao, "LbGrauCre");
    LbGrupoDeb = ui::namedWidget<QLabel>(TaShPadrao, "LbGrupoDeb");
    LbGrupoCre = ui::namedWidget<QLabel>(TaShPadrao, "LbGrupoCre");
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        e->setMaxLength(5);
        e->setMaximumWidth(80);
    }
    for (QToolButton* b :
         {SbCtDeb, SbCtCre, (SbRecVinculada = ui::namedWidget<QToolButton>(TaShPadrao, "SbRecVinculada"))})
        b->setText(QStringLiteral("..."));
    DBEdContaCompleta = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdContaCompleta");
    DBEdContaCompleta->setMaxLength(15);
    DBEdContaCompletaCred = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdContaCompletaCred");
    DBEdContaCompletaCred->setMaxLength(15);
    DBChRedutor = ui::namedCheckBox(TaShPadrao, "DBChRedutor", QStringLiteral("Redutor"));
    DBChJuros = ui::namedCheckBox(TaShPadrao, "DBChJuros", QStringLiteral("Juros"));
    DBChMulta = ui::namedCheckBox(TaShPadrao, "DBChMulta", QStringLiteral("Multa"));
    DBChDesconto = ui::namedCheckBox(TaShPadrao, "DBChDesconto", QStringLiteral("Desconto"));
    DBChLiberaContabilidade =
        ui::namedCheckBox(TaShPadrao, "DBChLiberaContabilidade", QStringLiteral("Liberar para Contabilidade"));
    DBChLibPeloVlrLiquido =
        ui::namedCheckBox(TaShPadrao, "DBChLibPeloVlrLiquido", QString::fromUtf8("Pelo Valor Líquido do Título"));
    EdRecVinculada = ui::namedWidget<QLineEdit>(TaShPadrao, "EdRecVinculada");
    EdRecVinculada->setInputMask(QStringLiteral("999\\.999;_"));
    EdRecVinculada->setMaximumWidth(80);
    LbRecVinculada = ui::namedWidget<QLabel>(TaShPadrao, "LbRecVinculada");
    DBEdPercVinculada = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdPercVinculada");
    DBEdPercVinculada->setMaximumWidth(80);
    DBChRedVinculada = ui::namedCheckBox(TaShPadrao, "DBChRedVinculada", QStringLiteral("Redutor"));

    int l = 0;
    g->addWidget(new QLabel(QString::fromUtf8("Código"), TaShPadrao), l, 0);
    g->addWidget(DBEdCod1, l, 1);
    g->addWidget(DBEdCod2, l, 2);
    g->addWidget(LbCodigo, l++, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Descrição"), TaShPadrao), l, 0);
    g->addWidget(DBEdDesc1, l++, 1, 1, 4);
    g->addWidget(new QLabel(QString::fromUtf8("Histórico Contábil"), TaShPadrao), l, 0);
    g->addWidget(DBEdDesc2, l++, 1, 1, 4);
    g->addWidget(new QLabel(QString::fromUtf8("Débito"), TaShPadrao), l, 0);
    g->addWidget(DBEdCtDeb, l, 1);
    g->addWidget(SbCtDeb, l, 2);
    g->addWidget(LbCtDeb, l, 3);
    g->addWidget(LbGrauDeb, l, 4);
    g->addWidget(LbGrupoDeb, l++, 5);
    g->addWidget(new QLabel(QString::fromUtf8("Crédito"), TaShPadrao), l, 0);
    g->addWidget(DBEdCtCre, l, 1);
    g->addWidget(SbCtCre, l, 2);
    g->addWidget(LbCtCre, l, 3);
    g->addWidget(LbGrauCre, l, 4);
    g->addWidget(LbGrupoCre, l++, 5);
    g->addWidget(new QLabel(QString::fromUtf8("Conta Contábil Analítica Débito"), TaShPadrao), l, 0);
    g->addWidget(DBEdContaCompleta, l++, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Conta Contábil Analítica Crédito"), TaShPadrao), l, 0);
    g->addWidget(DBEdContaCompletaCred, l++, 1, 1, 2);
    g->addWidget(DBChRedutor, l, 1);
    g->addWidget(DBChJuros, l, 2);
    g->addWidget(DBChMulta, l, 3);
    g->addWidget(DBChDesconto, l++, 4);
    g->addWidget(DBChLiberaContabilidade, l, 1, 1, 2);
    g->addWidget(DBChLibPeloVlrLiquido, l++, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Receita Vinculada"), TaShPadrao), l, 0);
    g->addWidget(EdRecVinculada, l, 1);
    g->addWidget(SbRecVinculada, l, 2);
    g->addWidget(LbRecVinculada, l++, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Percentual %"), TaShPadrao), l, 0);
    g->addWidget(DBEdPercVinculada, l, 1);
    g->addWidget(DBChRedVinculada, l++, 2);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    QuReceitas = criarQuReceitas(this);
    const auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuReceitas, QString::fromLatin1(campo), w);
    };
    ligar("RE_COD1", DBEdCod1);
    ligar("RE_COD2", DBEdCod2);
    ligar("RE_DESC1", DBEdDesc1);
    ligar("RE_DESC2", DBEdDesc2);
    ligar("RE_CTDEB", DBEdCtDeb);
    ligar("RE_CTCRE", DBEdCtCre);
    ligar("RE_CONTACOMPLETA", DBEdContaCompleta);
    ligar("RE_CONTACOMPLETACRED", DBEdContaCompletaCred);
    ligar("RE_REDUTOR", DBChRedutor);
    ligar("RE_JUROS", DBChJuros);
    ligar("RE_MULTA", DBChMulta);
    ligar("RE_DESCONTO", DBChDesconto);
    ligar("RE_LIBERACONTABILIDADE", DBChLiberaContabilidade);
    ligar("RE_LIB_PELOVLRLIQUIDO", DBChLibPeloVlrLiquido);
    ligar("RE_PERCVINCULADA", DBEdPercVinculada);
    ligar("RE_REDVINCULADA", DBChRedVinculada);

    const auto rotuloCodigo = [this] {
        LbCodigo->setText(RevenueRules::codigo(DBEdCod1->text(), DBEdCod2->text()));
    };
    connect(DBEdCod1, &QLineEdit::textChanged, this, rotuloCodigo);
    connect(DBEdCod2, &QLineEdit::textChanged, this, rotuloCodigo);
    connect(DBEdCod1, &QLineEdit::editingFinished, this, &TfrmCadReceitas::DBEdCod1Exit);
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ContaExit(e); });
        registrarPesquisaF2(e, [this, e] { ContaPesquisa(e); });
    }
    connect(SbCtDeb, &QToolButton::clicked, this, [this] { ContaPesquisa(DBEdCtDeb); });
    connect(SbCtCre, &QToolButton::clicked, this, [this] { ContaPesquisa(DBEdCtCre); });
    connect(EdRecVinculada, &QLineEdit::editingFinished, this, &TfrmCadReceitas::EdRecVinculadaExit);
    connect(SbRecVinculada, &QToolButton::clicked, this, &TfrmCadReceitas::SbRecVinculadaClick);
    registrarPesquisaF2(EdRecVinculada, [this] { SbRecVinculadaClick(); });
    connect(DBChLiberaContabilidade, &QCheckBox::toggled, DBChLibPeloVlrLiquido, &QWidget::setEnabled);
    // A code used by titles needs its own delete.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadReceitas::ExcluirClick);

    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD));
    setPrimeiroCampo(DBEdDesc1);
    setDataSet(QuReceitas);
    connect(QuReceitas, &db::DataSet::stateChanged, this, &TfrmCadReceitas::estadoCodigos);
    connect(QuReceitas, &db::DataSet::scrolled, this, &TfrmCadReceitas::atualizarRotulos);
    estadoCodigos();
    abrirVazio();
}

void TfrmCadReceitas::estadoCodigos()
{
    const bool editandoExistente = QuReceitas->state() == db::DataSet::State::Edit;
    if (editandoExistente && !papeisNormalizados_) {
        papeisNormalizados_ = true;
        RevenueRules::normalizarPapeis(*QuReceitas);
    } else if (!QuReceitas->isEditing()) {
        papeisNormalizados_ = false;
    }
    DBEdCod1->setEnabled(!editandoExistente);
    DBEdCod2->setEnabled(!editandoExistente);
}

void TfrmCadReceitas::atualizarRotulos()
{
    LbCodigo->setText(RevenueRules::codigo(DBEdCod1->text(), DBEdCod2->text()));
    EdRecVinculada->clear();
    LbRecVinculada->clear();
    const bool temRegistro = QuReceitas->isOpen() && !QuReceitas->isEmpty();
    if (temRegistro) {
        const int vinculada = QuReceitas->value(QStringLiteral("RE_RECVINCULADA")).toInt();
        if (const auto r = RevenueRules::porRegistro(vinculada)) {
            EdRecVinculada->setText(r->codigo);
            LbRecVinculada->setText(r->descricao);
        }
    }
    DBChLibPeloVlrLiquido->setEnabled(DBChLiberaContabilidade->isChecked());
    if (QuReceitas->isEditing())
        return;
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        const Conta c = conta(e);
        mostrarConta(c, temRegistro ? QuReceitas->value(QString::fromLatin1(c.campo)).toString() : QString());
    }
}

TfrmCadReceitas::Conta TfrmCadReceitas::conta(QLineEdit* edit) const
{
    if (edit == DBEdCtDeb)
        return {DBEdCtDeb, LbCtDeb, LbGrauDeb, LbGrupoDeb, "RE_CTDEB"};
    return {DBEdCtCre, LbCtCre, LbGrauCre, LbGrupoCre, "RE_CTCRE"};
}

void TfrmCadReceitas::mostrarConta(const Conta& c, const QString& codigo)
{
    c.edit->clear();
    c.nome->clear();
    c.grau->clear();
    c.grupo->clear();
    const auto achada = ChartAccount::localizar(codigo);
    if (!achada)
        return;
    if (!achada->analitica()) {
        MessageService::show(
            {MessageKind::Information, legenda(), QString::fromUtf8("Só é permitido conta do Grau 5 ou 6")});
        return;
    }
    c.edit->setText(achada->conta);
    c.nome->setText(achada->descricao);
    c.grau->setText(QString::number(achada->grau));
    c.grupo->setText(achada->grupoFormatado());
}

void TfrmCadReceitas::DBEdCod1Exit()
{
    if (QuReceitas->state() != db::DataSet::State::Insert)
        return;
    const int item = RevenueRules::proximoItem(empresaRegistro(), DBEdCod1->text().trimmed().toInt());
    QuReceitas->setValue(QStringLiteral("RE_COD2"), item);
}

void TfrmCadReceitas::ContaExit(QLineEdit* edit)
{
    if (!QuReceitas->isEditing())
        return;
    const Conta c = conta(edit);
    bool ok = false;
    const int numero = edit->text().trimmed().toInt(&ok);
    const QString codigo = ok ? StrZero(numero, 5) : QString();
    QuReceitas->setValue(QString::fromLatin1(c.campo), codigo);
    edit->setText(codigo);
    c.nome->clear();
    if (codigo.isEmpty())
        return;
    if (const auto achada = ChartAccount::localizar(codigo)) {
        c.nome->setText(achada->descricao);
        return;
    }
    if (MessageService::question(legenda(),
                                 QString::fromUtf8("Esta conta contábil não foi encontrada,\rdeseja "
                                                   "utilizá-la mesmo assim?")) != MessageButton::Yes) {
        QuReceitas->setValue(QString::fromLatin1(c.campo), QString());
        edit->clear();
    }
}

void TfrmCadReceitas::ContaPesquisa(QLineEdit* edit)
{
    if (!QuReceitas->isEditing())
        return;
    const Conta c = conta(edit);
    const QString escolhida = pesquisaPlano ? pesquisaPlano() : QString();
    if (escolhida.isEmpty()) {
        if (MessageService::question(legenda(),
                                     QString::fromUtf8("Está conta contábil não foi encotrada,\rdeseja "
                                                       "utlizá-la mesmo assim?")) != MessageButton::Yes) {
            QuReceitas->setValue(QString::fromLatin1(c.campo), QString());
            edit->clear();
        }
        return;
    }
    mostrarConta(c, escolhida);
    // Only an account the lookup accepted is stored.
    QuReceitas->setValue(QString::fromLatin1(c.campo), edit->text());
}

void TfrmCadReceitas::SbRecVinculadaClick()
{
    QString codigo;
    PesquisaReceita(empresaRegistro(), QString(), &codigo);
    if (codigo.isEmpty())
        return;
    EdRecVinculada->setText(SomenteNumeros(codigo));
    EdRecVinculada->setFocus();
}

void TfrmCadReceitas::EdRecVinculadaExit()
{
    const QString digitos = SomenteNumeros(EdRecVinculada->text());
    if (digitos.isEmpty())
        return;
    const QString seis = RevenueRules::seisDigitos(digitos);
    try {
        // The linked revenue belongs to the same registry company as the code.
        const auto r = RevenueRules::porCodigo(empresaRegistro(), seis);
        if (!r) {
            MessageService::error(legenda(),
                                  QString::fromUtf8("Código de receita vinculada não localizado!!!."));
            LbRecVinculada->clear();
            return;
        }
        if (QuReceitas->isEditing())
            QuReceitas->setValue(QStringLiteral("RE_RECVINCULADA"), r->registro);
        LbRecVinculada->setText(r->descricao);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadReceitas::novoRegistro()
{
    chaveEditada_.clear();
    QuReceitas->setValue(QStringLiteral("RE_LIBERACONTABILIDADE"), QStringLiteral("S"));
    QuReceitas->setValue(QStringLiteral("RE_REDVINCULADA"), QStringLiteral("N"));
    for (QLabel* l : {LbCtDeb, LbCtCre, LbGrauDeb, LbGrauCre, LbGrupoDeb, LbGrupoCre})
        l->clear();
    DBEdCod1->setFocus();
}

bool TfrmCadReceitas::chaveLivre()
{
    const QString grupo = DBEdCod1->text().trimmed();
    const QString item = DBEdCod2->text().trimmed();
    try {
        if (!grupo.isEmpty() && !item.isEmpty() &&
            RevenueRules::codigoCadastrado(empresaRegistro(), grupo.toInt(), item.toInt())) {
            MessageService::error(legenda(), QStringLiteral("Este código já cadastrado."));
            DBEdCod1->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return false;
    }
    for (QLineEdit* e : {DBEdCod1, DBEdCod2})
        if (e->text().trimmed().isEmpty()) {
            MessageService::error(legenda(), QString::fromUtf8("Código inválido."));
            e->setFocus();
            return false;
        }
    return true;
}

void TfrmCadReceitas::antesDoPost(db::Transaction&)
{
    if (QuReceitas->state() == db::DataSet::State::Insert)
        QuReceitas->setValue(QStringLiteral("CECODEMP"), empresaRegistro());
    else
        chaveEditada_ = QuReceitas->value(QStringLiteral("RE_REGISTRO"));
}

QVariant TfrmCadReceitas::chaveAposGravar(bool novo)
{
    return novo ? QVariant(0) : chaveEditada_;
}

QVariant TfrmCadReceitas::pesquisar()
{
    return ui::RegistryRecord::chaveInteira(PesquisaReceita(empresaRegistro(), QString()));
}

void TfrmCadReceitas::ExcluirClick()
{
    if (!QuReceitas->isOpen() || QuReceitas->isEmpty() || QuReceitas->isEditing())
        return;
    const int registro = QuReceitas->value(QStringLiteral("RE_REGISTRO")).toInt();
    int total = 0;
    try {
        total = RevenueRules::usosEmTitulos(registro);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    if (total <= 0) {
        if (MessageService::question(legenda(), QStringLiteral("Deseja excluir este registro?"),
                                     {MessageButton::Yes, MessageButton::No},
                                     MessageButton::No) != MessageButton::Yes)
            return;
        try {
            ui::RegistryRecord::excluir(*QuReceitas);
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
            return;
        }
        abrirVazio();
        return;
    }
    if (MessageService::question(legenda(), RevenueRules::perguntaUsos(total)) != MessageButton::Yes) {
        MessageService::information(legenda(), QString::fromUtf8("Não é possível excluir este registro."));
        return;
    }
    // The receivables' re-coding dialog moves the titles; the revenue stays.
    finance::receivables::RevenueSwapRequest pedido;
    pedido.titulo = QStringLiteral(" ") + LbCodigo->text() + QStringLiteral(" ") + DBEdDesc1->text();
    pedido.receita = registro;
    pedido.receitaAntiga = registro;
    ui::openForm(this, formcalls::kTrocaReceitaTitulos, pedido);
}

TfrmCadReceitas::~TfrmCadReceitas()
{
    // Closed while the form's own slots and labels still exist.
    QuReceitas->close();
}

}  // namespace kv::registries

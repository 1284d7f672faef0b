#include "finance/receivables/forms/TPrintRltContasReceber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/ReportCompanyBox.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "finance/receivables/reports/ReceivablesReportLookups.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

namespace {

namespace RL = ReceivablesReportLookups;

using campos::nomeado;
using campos::pesquisa;

QLineEdit* editRelatorio(QWidget* pai, const char* nome, int largura, bool digitos)
{
    auto* e = nomeado(new QLineEdit(pai), nome);
    if (largura > 0)
        e->setMaxLength(largura);
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    return e;
}

QLabel* descricao(QWidget* pai, const char* nome)
{
    auto* l = nomeado(new QLabel(pai), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(220);
    return l;
}

bool vazia(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

}  // namespace

TPrintRltContasReceber::TPrintRltContasReceber(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PrintRltContasReceber"));
    setWindowTitle(QString::fromUtf8("Títulos a Receber"));
    montar();
    RadioButtonCompacto->setChecked(true);
    RadioButtonVencimento->setChecked(true);
    RadioButtonSemSelecao->setChecked(true);
    CheckBoxDia->setChecked(true);
    CheckBoxDetalhado->setChecked(true);
    RadioButtonSimplificadoClick();
    rotularPeriodo();
    QTimer::singleShot(0, MaskEditDtaIni, [this] { MaskEditDtaIni->setFocus(); });
}

void TPrintRltContasReceber::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);

    auto* tipo = new QGroupBox(QString::fromUtf8(" Tipo de relatório "), this);
    auto* lt = new QVBoxLayout(tipo);
    RadioButtonSimplificado =
        nomeado(new QRadioButton(QStringLiteral("Simplificado"), tipo), "RadioButtonSimplificado");
    RadioButtonCompleto = nomeado(new QRadioButton(QStringLiteral("Completo"), tipo), "RadioButtonCompleto");
    RadioButtonCompacto = nomeado(new QRadioButton(QStringLiteral("Compacto"), tipo), "RadioButtonCompacto");
    lt->addWidget(RadioButtonSimplificado);
    lt->addWidget(RadioButtonCompleto);
    lt->addWidget(RadioButtonCompacto);
    grade->addWidget(tipo, 0, 0);

    auto* ordem = new QGroupBox(QStringLiteral(" Ordenado por "), this);
    auto* lo = new QVBoxLayout(ordem);
    RadioButtonEmissao =
        nomeado(new QRadioButton(QString::fromUtf8("Data de Emissão"), ordem), "RadioButtonEmissao");
    RadioButtonVencimento =
        nomeado(new QRadioButton(QStringLiteral("Data de Vencimento"), ordem), "RadioButtonVencimento");
    RadioButtonPagamento =
        nomeado(new QRadioButton(QStringLiteral("Data de Pagamento"), ordem), "RadioButtonPagamento");
    RadioButtonDocumento =
        nomeado(new QRadioButton(QString::fromUtf8("Número de Registro"), ordem), "RadioButtonDocumento");
    for (QRadioButton* r :
         {RadioButtonEmissao, RadioButtonVencimento, RadioButtonPagamento, RadioButtonDocumento})
        lo->addWidget(r);
    grade->addWidget(ordem, 0, 1);

    auto* periodo = new QGroupBox(QString::fromUtf8(" Período "), this);
    auto* lp = new QGridLayout(periodo);
    LabelDtaIni = new QLabel(QStringLiteral("Data inicial:"), periodo);
    LabelDtaFin = new QLabel(QStringLiteral("Data final:"), periodo);
    MaskEditDtaIni = editRelatorio(periodo, "MaskEditDtaIni", 10, false);
    MaskEditDtaIni->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEditDtaFin = editRelatorio(periodo, "MaskEditDtaFin", 10, false);
    MaskEditDtaFin->setInputMask(QStringLiteral("99/99/9999;_"));
    maDocInicial = editRelatorio(periodo, "maDocInicial", 6, true);
    maDocFinal = editRelatorio(periodo, "maDocFinal", 6, true);
    lp->addWidget(LabelDtaIni, 0, 0);
    lp->addWidget(MaskEditDtaIni, 0, 1);
    lp->addWidget(maDocInicial, 0, 1);
    lp->addWidget(LabelDtaFin, 1, 0);
    lp->addWidget(MaskEditDtaFin, 1, 1);
    lp->addWidget(maDocFinal, 1, 1);
    grade->addWidget(periodo, 0, 2);

    auto* opcoes = new QGroupBox(QString::fromUtf8(" Opções "), this);
    auto* lop = new QVBoxLayout(opcoes);
    CheckBoxPagos =
        nomeado(new QCheckBox(QString::fromUtf8("Incluir títulos pagos"), opcoes), "CheckBoxPagos");
    CheckBoxAtrasados =
        nomeado(new QCheckBox(QString::fromUtf8("Incluir títulos atrasados"), opcoes), "CheckBoxAtrasados");
    CheckBoxDia = nomeado(new QCheckBox(QStringLiteral("Totalizar por dia"), opcoes), "CheckBoxDia");
    CheckBoxDetalhado = nomeado(new QCheckBox(QStringLiteral("Detalhado"), opcoes), "CheckBoxDetalhado");
    for (QCheckBox* c : {CheckBoxPagos, CheckBoxAtrasados, CheckBoxDia, CheckBoxDetalhado})
        lop->addWidget(c);
    grade->addWidget(opcoes, 1, 0);

    auto* resumos = new QGroupBox(QStringLiteral(" Resumos "), this);
    auto* lr = new QVBoxLayout(resumos);
    CheckBoxResumo = nomeado(new QCheckBox(QStringLiteral("Somente resumo"), resumos), "CheckBoxResumo");
    CheckBoxResCliente =
        nomeado(new QCheckBox(QStringLiteral("Resumo por cliente"), resumos), "CheckBoxResCliente");
    CheckBoxResContas =
        nomeado(new QCheckBox(QStringLiteral("Resumo por conta corrente"), resumos), "CheckBoxResContas");
    CheckBoxResTipo =
        nomeado(new QCheckBox(QStringLiteral("Resumo por tipo de pagamento"), resumos), "CheckBoxResTipo");
    CheckBoxResCusto =
        nomeado(new QCheckBox(QStringLiteral("Resumo por centro de custo"), resumos), "CheckBoxResCusto");
    for (QCheckBox* c :
         {CheckBoxResumo, CheckBoxResCliente, CheckBoxResContas, CheckBoxResTipo, CheckBoxResCusto})
        lr->addWidget(c);
    grade->addWidget(resumos, 1, 1);

    auto* filtro = new QGroupBox(QStringLiteral(" Filtro "), this);
    auto* lf = new QGridLayout(filtro);
    RadioButtonSemSelecao =
        nomeado(new QRadioButton(QString::fromUtf8("Nenhuma seleção"), filtro), "RadioButtonSemSelecao");
    lf->addWidget(RadioButtonSemSelecao, 0, 0);
    auto linha = [this, filtro, lf](int n, QRadioButton*& radio, const char* nomeRadio, const QString& texto,
                                    QLineEdit*& e, const char* nomeEdit, int largura, bool digitos,
                                    QToolButton*& sp, const char* nomeSp, QLabel*& desc,
                                    const char* nomeDesc) {
        if (nomeRadio) {
            radio = nomeado(new QRadioButton(texto, filtro), nomeRadio);
            lf->addWidget(radio, n, 0);
        }
        e = editRelatorio(filtro, nomeEdit, largura, digitos);
        e->setFixedWidth(80);
        e->installEventFilter(this);
        sp = pesquisa(filtro, nomeSp);
        desc = descricao(filtro, nomeDesc);
        lf->addWidget(e, n, 1);
        lf->addWidget(sp, n, 2);
        lf->addWidget(desc, n, 3);
    };
    linha(1, RadioButtonCliente, "RadioButtonCliente", QStringLiteral("Cliente"), EditCliente, "EditCliente",
          6, true, SpCliente, "SpCliente", StaticTextCliente, "StaticTextCliente");
    linha(2, RadioButtonConta, "RadioButtonConta", QStringLiteral("Conta corrente"), EditConta, "EditConta",
          5, true, SpConta, "SpConta", StaticTextConta, "StaticTextConta");
    linha(3, RadioButtonReceita, "RadioButtonReceita", QStringLiteral("Receita"), EditReceita, "EditReceita",
          0, false, SpReceita, "SpReceita", StaticTextReceita, "StaticTextReceita");
    EditReceita->setInputMask(QStringLiteral("999.999;_"));
    linha(4, RadioButtonAtividade, "RadioButtonAtividade", QStringLiteral("Atividade"), EditAtividade,
          "EditAtividade", 4, true, SpAtividade, "SpAtividade", StaticTextAtividade, "StaticTextAtividade");
    linha(5, RadioButtonDep, "RadioButtonDep", QStringLiteral("Centro de Custo"), meDep, "meDep", 4, true,
          SpDep, "SpDep", StaticTextDep, "StaticTextDep");
    QRadioButton* nenhum = nullptr;
    lblTipo = nomeado(new QLabel(QStringLiteral("Tipo"), filtro), "lblTipo");
    lf->addWidget(lblTipo, 6, 0);
    linha(6, nenhum, nullptr, QString(), EditTipo, "EditTipo", 4, true, SpTipo, "SpTipo", StaticTextTipo,
          "StaticTextTipo");
    grade->addWidget(filtro, 1, 2, 2, 1);

    companias = new ReportCompanyBox(true, this);
    grade->addWidget(companias, 2, 0, 1, 2);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Proprie&dades"));
    grade->addWidget(impressora, 3, 0, 1, 2);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    BtnImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir"), this), "BtnImprimir");
    BtnSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtnSair");
    barra->addWidget(BtnImprimir);
    barra->addWidget(BtnSair);
    raiz->addLayout(barra);

    for (QRadioButton* r :
         {RadioButtonSimplificado, RadioButtonCompleto, RadioButtonCompacto, RadioButtonCliente,
          RadioButtonConta, RadioButtonReceita, RadioButtonAtividade, RadioButtonDep})
        connect(r, &QRadioButton::clicked, this, &TPrintRltContasReceber::RadioButtonSimplificadoClick);
    connect(RadioButtonSemSelecao, &QRadioButton::clicked, this,
            &TPrintRltContasReceber::RadioButtonSemSelecaoClick);
    connect(RadioButtonEmissao, &QRadioButton::clicked, this,
            &TPrintRltContasReceber::RadioButtonEmissaoClick);
    connect(RadioButtonPagamento, &QRadioButton::clicked, this,
            &TPrintRltContasReceber::RadioButtonPagamentoClick);
    connect(RadioButtonVencimento, &QRadioButton::clicked, this, &TPrintRltContasReceber::rotularPeriodo);
    connect(RadioButtonDocumento, &QRadioButton::clicked, this, &TPrintRltContasReceber::rotularPeriodo);
    connect(CheckBoxPagos, &QCheckBox::clicked, this, &TPrintRltContasReceber::CheckBoxPagosClick);
    connect(MaskEditDtaIni, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::MaskEditDtaIniExit);
    connect(EditCliente, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::EditClienteExit);
    connect(EditConta, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::EditContaExit);
    connect(EditTipo, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::EditTipoExit);
    connect(EditReceita, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::EditReceitaExit);
    connect(EditAtividade, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::EditAtividadeExit);
    connect(meDep, &QLineEdit::editingFinished, this, &TPrintRltContasReceber::meDepExit);
    connect(companias->EditFilial, &QLineEdit::editingFinished, companias, &ReportCompanyBox::EditFilialExit);
    connect(SpCliente, &QToolButton::clicked, this, &TPrintRltContasReceber::SpClienteClick);
    connect(SpConta, &QToolButton::clicked, this, &TPrintRltContasReceber::SpContaClick);
    connect(SpTipo, &QToolButton::clicked, this, &TPrintRltContasReceber::SpTipoClick);
    connect(SpReceita, &QToolButton::clicked, this, &TPrintRltContasReceber::SpReceitaClick);
    connect(SpAtividade, &QToolButton::clicked, this, &TPrintRltContasReceber::SpAtividadeClick);
    connect(SpDep, &QToolButton::clicked, this, &TPrintRltContasReceber::SpDepClick);
    for (QLineEdit* e : {EditCliente, EditConta, EditReceita, EditAtividade, meDep, EditTipo})
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            const QHash<QLineEdit*, QLabel*> d{
                {EditCliente, StaticTextCliente}, {EditConta, StaticTextConta},
                {EditReceita, StaticTextReceita}, {EditAtividade, StaticTextAtividade},
                {meDep, StaticTextDep},           {EditTipo, StaticTextTipo}};
            d.value(e)->clear();
        });
    connect(BtnImprimir, &QPushButton::clicked, this, &TPrintRltContasReceber::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TPrintRltContasReceber::RadioButtonSimplificadoClick()
{
    const bool compacto = RadioButtonCompacto->isChecked();
    lblTipo->setEnabled(compacto);
    CheckBoxDetalhado->setEnabled(!RadioButtonCompleto->isChecked());
    EditTipo->setEnabled(compacto);
    SpTipo->setEnabled(compacto);
    EditTipo->clear();
    TP_REGISTRO = 0;
    StaticTextTipo->clear();
    RadioButtonDocumento->setEnabled(compacto);
    if (!compacto && RadioButtonDocumento->isChecked()) {
        // The register order is the compact listing's only: back to the due date.
        RadioButtonVencimento->setChecked(true);
        rotularPeriodo();
    }
}

void TPrintRltContasReceber::RadioButtonSemSelecaoClick()
{
    lblTipo->setEnabled(false);
}

void TPrintRltContasReceber::RadioButtonEmissaoClick()
{
    CheckBoxPagos->setChecked(false);
    rotularPeriodo();
}

void TPrintRltContasReceber::RadioButtonPagamentoClick()
{
    CheckBoxPagos->setChecked(true);
    rotularPeriodo();
}

void TPrintRltContasReceber::CheckBoxPagosClick()
{
    if (RadioButtonPagamento->isChecked())
        CheckBoxPagos->setChecked(true);  // a listing by payment date takes paid titles
    rotularPeriodo();
}

void TPrintRltContasReceber::rotularPeriodo()
{
    const bool registro = RadioButtonDocumento->isChecked();
    LabelDtaIni->setText(registro ? QStringLiteral("Reg. Inicial:") : QStringLiteral("Dta Inicial:"));
    LabelDtaFin->setText(registro ? QStringLiteral("Reg. Final:") : QStringLiteral("Data Final:"));
    maDocInicial->setVisible(registro);
    maDocFinal->setVisible(registro);
    MaskEditDtaIni->setVisible(!registro);
    MaskEditDtaFin->setVisible(!registro);
}

void TPrintRltContasReceber::MaskEditDtaIniExit()
{
    if (vazia(MaskEditDtaFin))
        MaskEditDtaFin->setText(MaskEditDtaIni->text());
}

void TPrintRltContasReceber::EditClienteExit()
{
    if (EditCliente->text().trimmed().isEmpty())
        return;
    const auto c = RL::clientePorReduzido(EditCliente->text());
    if (!c) {
        CFCODIGO = 0;
        StaticTextCliente->clear();
        ExibirMensagem(1, QStringLiteral("Cliente não encontrado !"), QStringLiteral("KvMarlo"), EditCliente);
        return;
    }
    CFCODIGO = c->registro;
    StaticTextCliente->setText(c->descricao);
}

void TPrintRltContasReceber::EditContaExit()
{
    const auto c = RL::contaPorCodigo(EditConta->text());
    StaticTextConta->setText(c ? c->descricao : QString());
}

void TPrintRltContasReceber::EditTipoExit()
{
    if (!EditTipo->text().trimmed().isEmpty())
        EditTipo->setText(StrZero(EditTipo->text().trimmed().toInt(), 4));
    const auto t = EditTipo->text().trimmed().isEmpty() ? std::nullopt : RL::tipoPorCodigo(EditTipo->text());
    if (!t) {
        EditTipo->clear();
        TP_REGISTRO = 0;
        StaticTextTipo->clear();
        return;
    }
    EditTipo->setText(t->codigo);
    TP_REGISTRO = t->registro;
    StaticTextTipo->setText(t->descricao);
}

void TPrintRltContasReceber::EditReceitaExit()
{
    QString t = EditReceita->text();
    t.remove(QLatin1Char('.'));
    if (t.trimmed().isEmpty())
        return;
    const auto r = RL::receita(t);
    RE_REGISTRO = r ? r->registro : 0;
    StaticTextReceita->setText(r ? r->descricao : QString());
}

void TPrintRltContasReceber::EditAtividadeExit()
{
    if (EditAtividade->text().trimmed().isEmpty())
        return;
    EditAtividade->setText(StrZero(EditAtividade->text().trimmed().toInt(), 4));
    const auto a = RL::atividade(EditAtividade->text());
    if (!a) {
        StaticTextAtividade->clear();
        ExibirMensagem(0, QString::fromUtf8("Atividade não encontrada."), QStringLiteral("KvMarlo"),
                       EditAtividade);
        return;
    }
    StaticTextAtividade->setText(a->descricao);
}

void TPrintRltContasReceber::meDepExit()
{
    // The company goes in as a bound value (a double-quoted one is an identifier).
    const auto d = RL::centroCusto(meDep->text(), configuracaoEmpresa().CECODEMP);
    StaticTextDep->setText(d ? d->descricao : QString());
}

void TPrintRltContasReceber::SpClienteClick()
{
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, QString(), QString(), registro);
    if (!registro.trimmed().isEmpty())
        CFCODIGO = registro.toInt();
    if (codigo.trimmed().isEmpty())
        return;
    EditCliente->setText(codigo.trimmed());
    const auto c = RL::clientePorReduzido(codigo);
    StaticTextCliente->setText(c ? c->descricao : QString());
    if (c)
        CFCODIGO = c->registro;
}

void TPrintRltContasReceber::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (codigo.trimmed().isEmpty()) {
        StaticTextConta->clear();
        return;
    }
    CT_REGISTRO = registro.toInt();
    EditConta->setText(codigo.trimmed());
    const auto c = RL::contaPorRegistro(CT_REGISTRO);
    StaticTextConta->setText(c ? c->descricao : QString());
}

void TPrintRltContasReceber::SpTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoEmpresa().CECODEMP, QString(),
                     registro);
    if (codigo.trimmed().isEmpty())
        return;
    EditTipo->setText(codigo.trimmed());
    EditTipoExit();
}

void TPrintRltContasReceber::SpReceitaClick()
{
    QString codigo, registro;
    ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, configuracaoEmpresa().CECODEMP, registro);
    if (codigo.trimmed().isEmpty())
        return;
    codigo.remove(QLatin1Char('.'));
    EditReceita->setText(codigo.trimmed());
    EditReceitaExit();
}

void TPrintRltContasReceber::SpAtividadeClick()
{
    QString codigo, registro;
    ui::PesquisaAtividade(QStringLiteral("TfrmCadAtividade"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    EditAtividade->setText(codigo.trimmed());
    const auto a = RL::atividade(codigo);
    StaticTextAtividade->setText(a ? a->descricao : QString());
}

void TPrintRltContasReceber::SpDepClick()
{
    QString codigo, registro;
    ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), codigo, QString(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    meDep->setText(codigo.trimmed());
    meDepExit();
}

ReceivablesReportChoice TPrintRltContasReceber::escolha() const
{
    using E = ReceivablesReportChoice;
    E e;
    e.tipo = RadioButtonSimplificado->isChecked() ? E::Simplificado
             : RadioButtonCompleto->isChecked()   ? E::Completo
                                                  : E::Compacto;
    e.ordem = RadioButtonEmissao->isChecked()     ? ColunaData::Emissao
              : RadioButtonPagamento->isChecked() ? ColunaData::Pagamento
              : RadioButtonDocumento->isChecked() ? ColunaData::Registro
                                                  : ColunaData::Vencimento;
    e.dataInicial = MaskEditDtaIni->text();
    e.dataFinal = MaskEditDtaFin->text();
    e.registroInicial = maDocInicial->text();
    e.registroFinal = maDocFinal->text();
    e.pagos = CheckBoxPagos->isChecked();
    e.atrasados = CheckBoxAtrasados->isChecked();
    e.totalizarDia = CheckBoxDia->isChecked();
    e.detalhado = CheckBoxDetalhado->isChecked() && CheckBoxDetalhado->isEnabled();
    e.somenteResumo = CheckBoxResumo->isChecked();
    e.resumoCliente = CheckBoxResCliente->isChecked();
    e.resumoContas = CheckBoxResContas->isChecked();
    e.resumoTipo = CheckBoxResTipo->isChecked();
    e.resumoCusto = CheckBoxResCusto->isChecked();
    e.selecao = RadioButtonCliente->isChecked()     ? E::Cliente
                : RadioButtonConta->isChecked()     ? E::Conta
                : RadioButtonReceita->isChecked()   ? E::Receita
                : RadioButtonAtividade->isChecked() ? E::Atividade
                : RadioButtonDep->isChecked()       ? E::CentroCusto
                                                    : E::Nenhuma;
    e.clienteReduzido = EditCliente->text();
    e.cliente = CFCODIGO;
    e.conta = EditConta->text();
    QString receita = EditReceita->text();
    e.receita = receita.remove(QLatin1Char('.')).trimmed();
    e.registroReceita = RE_REGISTRO;
    e.atividade = EditAtividade->text();
    e.centroCusto = meDep->text();
    e.filtroTipo = lblTipo->isEnabled();
    e.tipoCodigo = EditTipo->text();
    e.registroTipo = TP_REGISTRO;
    e.empresas = companias->linhas();
    e.agrupar = companias->CheckBoxAgrupamento->isChecked();
    e.filial = companias->EditFilial->text();
    e.empresaAtual = configuracaoEmpresa().CECODEMP;
    return e;
}

void TPrintRltContasReceber::BtnImprimirClick()
{
    ReceivablesReportChoice e = escolha();
    e.cabecalho = CabecalhoRelatorio::atual();
    ReceivablesReportOutcome s;
    try {
        s = imprimirContasReceber(e);
    } catch (const std::exception& x) {
        MessageService::information(PegarNomeModulo(), textoDoErro(x));
        return;
    }
    if (e.empresas.isEmpty()) {
        companias->setLinhas(s.empresas);
        companias->EditFilial->clear();
    }
    for (const auto& m : s.mensagens) {
        QWidget* foco = m.campo.isEmpty() ? nullptr : findChild<QWidget*>(m.campo);
        if (m.tipo == MessageKind::Information)
            MessageService::information(QString(), m.texto);
        else
            ExibirMensagem(m.tipo == MessageKind::Error ? 1 : 0, m.texto,
                           m.campo == QLatin1String("EditCliente") || m.campo == QLatin1String("EditConta") ||
                                   m.campo == QLatin1String("EditTipo")
                               ? PegarNomeModulo()
                               : QStringLiteral("KvMarlo"),
                           foco);
    }
    for (const auto& d : s.documentos)
        if (!impressora->entregar(d.fluxo))
            break;  // the user stopped the print: the other layouts wait
}

void TPrintRltContasReceber::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool TPrintRltContasReceber::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        const QHash<QObject*, QToolButton*> botoes{{EditCliente, SpCliente}, {EditConta, SpConta},
                                                   {EditReceita, SpReceita}, {EditAtividade, SpAtividade},
                                                   {meDep, SpDep},           {EditTipo, SpTipo}};
        if (QToolButton* b = botoes.value(objeto); b && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace kv::finance::receivables

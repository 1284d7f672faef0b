#include "finance/payables/forms/TFrmRecibosCPagar.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "db/DatabaseError.h"
#include "finance/payables/TRltRecibosCPagar.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"
#include "finance/receivables/FinancialRoutines.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

namespace {

QToolButton* pesquisa(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    return b;
}

QString hoje()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TFrmRecibosCPagar::TFrmRecibosCPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRecibosCPagar"));
    setWindowTitle(QString::fromUtf8("Emissão de Recibos"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* faixa = faixaDeTitulo(this, QString::fromUtf8(" Emissão de Recibos"));
    raiz->addWidget(faixa);

    auto* lista = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QString::fromUtf8("Lançamento"), this));
    EdNumLancamento = novoCampoTexto(this, "EdNumLancamento", 10);
    EdNumLancamento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), EdNumLancamento));
    esquerda->addWidget(EdNumLancamento);
    BtnAdiciona = novoBotao(this, QStringLiteral("Adiciona ->"), "BtnAdiciona");
    Button1 = novoBotao(this, QStringLiteral("<- Remove"), "Button1");
    esquerda->addWidget(BtnAdiciona);
    esquerda->addWidget(Button1);
    esquerda->addStretch();
    lista->addLayout(esquerda);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QString::fromUtf8("Lançamentos selecionados"), this));
    LiBoLancamentos = new QListWidget(this);
    LiBoLancamentos->setObjectName(QStringLiteral("LiBoLancamentos"));
    LiBoLancamentos->setSortingEnabled(true);
    LiBoLancamentos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    LiBoLancamentos->setFont(fixa);
    LiBoLancamentos->setMinimumWidth(280);
    direita->addWidget(LiBoLancamentos);
    lblTotal = new QLabel(PayablesReceipts::textoTotal(Decimal()), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    direita->addWidget(lblTotal);
    lista->addLayout(direita, 1);
    raiz->addLayout(lista);

    auto* dados = new QGridLayout;
    MaEdDataBaixa = novoCampoData(this, QStringLiteral("MaEdDataBaixa"));
    MaEdDataBaixa->setText(hoje());
    dados->addWidget(new QLabel(QStringLiteral("Data da Baixa"), this), 0, 0);
    dados->addWidget(MaEdDataBaixa, 0, 1);
    EdTipo = novoCampoTexto(this, "EdTipo", 4);
    SpBtTipo = pesquisa(this, "SpBtTipo");
    dados->addWidget(new QLabel(QStringLiteral("Tipo"), this), 1, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(EdTipo);
    tipo->addWidget(SpBtTipo);
    dados->addLayout(tipo, 1, 1);
    EdAviso = novoCampoTexto(this, "EdAviso", 10);
    dados->addWidget(new QLabel(QStringLiteral("Aviso"), this), 2, 0);
    dados->addWidget(EdAviso, 2, 1);
    EdConta = novoCampoTexto(this, "EdConta", 12);
    SpBtConta = pesquisa(this, "SpBtConta");
    dados->addWidget(new QLabel(QStringLiteral("Conta"), this), 3, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(EdConta);
    conta->addWidget(SpBtConta);
    dados->addLayout(conta, 3, 1);
    ChBoBaixaAutomatica = new QCheckBox(QString::fromUtf8("Baixa Automática"), this);
    ChBoBaixaAutomatica->setObjectName(QStringLiteral("ChBoBaixaAutomatica"));
    ChBoBaixaAutomatica->setChecked(true);
    dados->addWidget(ChBoBaixaAutomatica, 4, 1);
    maEmpCab = novoCampoTexto(this, "maEmpCab", 4);
    maEmpCab->setFixedWidth(60);
    spEmpCab = pesquisa(this, "spEmpCab");
    stEmpCab = new QLabel(this);
    stEmpCab->setObjectName(QStringLiteral("stEmpCab"));
    stEmpCab->setMinimumWidth(240);
    stEmpCab->setFrameShape(QFrame::StyledPanel);
    dados->addWidget(new QLabel(QString::fromUtf8("Empresa Cabeçalho"), this), 0, 2);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(maEmpCab);
    empresa->addWidget(spEmpCab);
    empresa->addWidget(stEmpCab, 1);
    dados->addLayout(empresa, 0, 3);
    MaDataImpressao = novoCampoData(this, QStringLiteral("MaDataImpressao"));
    MaDataImpressao->setText(hoje());
    dados->addWidget(new QLabel(QString::fromUtf8("Data Impressão"), this), 1, 2);
    dados->addWidget(MaDataImpressao, 1, 3);
    raiz->addLayout(dados);
    edtObs1 = novoCampoTexto(this, "edtObs1", 100);
    edtObs1->setText(QString::fromUtf8("referente à liquidação dos débitos acima relacionados."));
    edtObs2 = novoCampoTexto(this, "edtObs2", 100);
    edtObs3 = novoCampoTexto(this, "edtObs3", 100);
    for (QLineEdit* e : {edtObs1, edtObs2, edtObs3})
        raiz->addWidget(e);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Vias:"), this));
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 99);
    botoes->addWidget(SpEdVias);
    CheckBoxVisualizar = new QCheckBox(QString::fromUtf8("Visualizar impressão"), this);
    CheckBoxVisualizar->setObjectName(QStringLiteral("CheckBoxVisualizar"));
    CheckBoxVisualizar->setChecked(true);
    botoes->addWidget(CheckBoxVisualizar);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    botoes->addWidget(lblStatus, 1);
    BtnImprimir = novoBotao(this, QStringLiteral("&Imprimir"), "BtnImprimir");
    BtnAvulso = novoBotao(this, QStringLiteral("A&vulso"), "BtnAvulso");
    BtnSair = novoBotao(this, QStringLiteral("&Sair"), "BtnSair");
    for (QPushButton* b : {BtnImprimir, BtnAvulso, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BtnAdiciona, &QPushButton::clicked, this, &TFrmRecibosCPagar::BtnAdicionaClick);
    connect(Button1, &QPushButton::clicked, this, &TFrmRecibosCPagar::Button1Click);
    connect(SpBtTipo, &QToolButton::clicked, this, &TFrmRecibosCPagar::SpBtTipoClick);
    connect(EdTipo, &QLineEdit::editingFinished, this, &TFrmRecibosCPagar::EdTipoExit);
    connect(SpBtConta, &QToolButton::clicked, this, &TFrmRecibosCPagar::SpBtContaClick);
    connect(spEmpCab, &QToolButton::clicked, this, &TFrmRecibosCPagar::spEmpCabClick);
    connect(maEmpCab, &QLineEdit::textEdited, stEmpCab, &QLabel::clear);
    connect(maEmpCab, &QLineEdit::editingFinished, this, &TFrmRecibosCPagar::maEmpCabExit);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmRecibosCPagar::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnAvulso, &QPushButton::clicked, this, &TFrmRecibosCPagar::BtnAvulsoClick);
    aoF2(EdTipo, [this] { SpBtTipoClick(); });
    aoF2(EdConta, [this] { SpBtContaClick(); });
    QTimer::singleShot(0, this, &TFrmRecibosCPagar::FormShow);
    // Enter moves to the next field, except in "Lançamento".
    ui::enterAvancaCampo(this, {EdNumLancamento});
}

QList<int> TFrmRecibosCPagar::registros() const
{
    QList<int> r;
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        r << receivables::chaveDaLinha(LiBoLancamentos->item(i)->text());
    return r;
}

void TFrmRecibosCPagar::FormShow()
{
    QStringList linhas;
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        linhas << LiBoLancamentos->item(i)->text();
    const QDate atual = dataDoCampo(MaDataImpressao);
    try {
        const QDate d =
            receivables::SugerirDataBaixa(linhas, atual.isValid() ? atual : QDate::currentDate(), false);
        MaDataImpressao->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const db::DatabaseError&) {
    }
}

void TFrmRecibosCPagar::aviso(const QString& texto, QWidget* foco, bool selecionar)
{
    MessageService::warning(kCaixaDosRecibos, texto);
    if (isVisible() && foco) {
        foco->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(foco); e && selecionar)
            e->selectAll();
    }
}

void TFrmRecibosCPagar::VerificarEmpresaTitulos()
{
    QStringList linhas;
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        linhas << LiBoLancamentos->item(i)->text();
    const bool uma = linhas.isEmpty() || !receivables::VerificarEmpresaTitulos(linhas).isEmpty();
    if (!uma) {
        EdTipo->clear();
        tipoRegistro = 0;
    }
    EdTipo->setEnabled(uma);
    SpBtTipo->setEnabled(uma);
}

void TFrmRecibosCPagar::BtnAdicionaClick()
{
    const QString digitado = EdNumLancamento->text().trimmed();
    if (digitado.isEmpty()) {
        aviso(QString::fromUtf8("Necessário informar o lançamento."), EdNumLancamento);
        return;
    }
    const std::optional<PayablesReceipts::Titulo> t = PayablesReceipts::titulo(digitado.toInt());
    if (!t) {
        aviso(QString::fromUtf8("Lançamento não encontrado para esta empresa!"), EdNumLancamento, true);
        return;
    }
    const QString texto = PayablesReceipts::textoEntrada(t->registro, t->valor);
    if (!LiBoLancamentos->findItems(texto, Qt::MatchExactly).isEmpty()) {
        aviso(QString::fromUtf8("Lançamento já foi anexado."), EdNumLancamento, true);
        return;
    }
    auto* item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, QVariant::fromValue(t->valor));
    LiBoLancamentos->addItem(item);
    EdNumLancamento->clear();
    total_ += t->valor;
    lblTotal->setText(PayablesReceipts::textoTotal(total_));
    VerificarEmpresaTitulos();
}

void TFrmRecibosCPagar::Button1Click()
{
    for (QListWidgetItem* item : LiBoLancamentos->selectedItems()) {
        total_ -= item->data(Qt::UserRole).value<Decimal>();
        delete item;
    }
    lblTotal->setText(PayablesReceipts::textoTotal(total_));
    VerificarEmpresaTitulos();
}

void TFrmRecibosCPagar::SpBtTipoClick()
{
    QStringList linhas;
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        linhas << LiBoLancamentos->item(i)->text();
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, receivables::VerificarEmpresaTitulos(linhas),
                     QStringLiteral("N"), registro);
    EdTipo->setText(codigo.trimmed());
    tipoRegistro = codigo.trimmed().isEmpty() ? 0 : registro.toInt();
}

void TFrmRecibosCPagar::EdTipoExit()
{
    if (EdTipo->text().trimmed().isEmpty())
        tipoRegistro = 0;
}

void TFrmRecibosCPagar::SpBtContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (!codigo.trimmed().isEmpty())
        EdConta->setText(codigo.trimmed());
}

void TFrmRecibosCPagar::spEmpCabClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    maEmpCab->setText(codigo.trimmed());
    MostrarEmpresaCabecalho();
    maEmpCab->setFocus();
}

void TFrmRecibosCPagar::maEmpCabExit()
{
    const QString codigo = maEmpCab->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = false;
    const qint64 n = codigo.toLongLong(&numero);
    if (numero)
        maEmpCab->setText(StrZero(n, 4));
    MostrarEmpresaCabecalho();
}

bool TFrmRecibosCPagar::MostrarEmpresaCabecalho()
{
    const std::optional<PayablesReceipts::Cabecalho> c = PayablesReceipts::empresaCabecalho(maEmpCab->text());
    stEmpCab->setText(c ? c->razao : QString());
    return c.has_value();
}

void TFrmRecibosCPagar::BtnImprimirClick()
{
    ultimo_.reset();
    if (LiBoLancamentos->count() == 0) {
        aviso(QString::fromUtf8("Necessário informar algum lançamento."), EdNumLancamento);
        return;
    }
    const QList<int> lista = registros();
    const bool baixar = ChBoBaixaAutomatica->isChecked();
    try {
        if (baixar) {
            PayablesReceipts::Baixa b;
            b.data = MaEdDataBaixa->text();
            b.empresa = maEmpCab->text();
            b.tipo = EdTipo->text();
            b.tipoRegistro = tipoRegistro;
            b.conta = EdConta->text();
            b.aviso = EdAviso->text();
            const QString atual = configuracaoEmpresa().CECODEMP;
            PayablesReceipts::Verificacao v = PayablesReceipts::verificar(b, atual, false);
            if (v.passo == PayablesReceipts::Verificacao::Passo::Pergunta) {
                MessageRequest pergunta{MessageKind::Warning,
                                        PegarNomeModulo(),
                                        v.texto,
                                        {MessageButton::Yes, MessageButton::No},
                                        MessageButton::No};
                if (MessageService::show(pergunta) != MessageButton::Yes)
                    return;
                v = PayablesReceipts::verificar(b, atual, true);
            }
            QWidget* foco = findChild<QWidget*>(v.campo);
            switch (v.passo) {
            case PayablesReceipts::Verificacao::Passo::Recusa:
                aviso(v.texto, foco);
                return;
            case PayablesReceipts::Verificacao::Passo::DataDoAviso:
                MessageService::information(kCaixaDosRecibos, v.texto);
                MaEdDataBaixa->setText(v.dataDoAviso.toString(QStringLiteral("dd/MM/yyyy")));
                return;
            default:
                break;
            }
            // The status line follows each title while the list is settled.
            const PayablesReceipts::Resultado r = PayablesReceipts::baixar(b, lista, [this](const QString& status) {
                lblStatus->setText(status);
                lblStatus->repaint();
            });
            if (!r.ausente.isEmpty()) {
                lblStatus->clear();
                Aviso(r.ausente);
                return;
            }
            for (const QString& falha : r.falhas)
                MessageService::error(PegarNomeModulo(), falha);
            lblStatus->clear();
            EdNumLancamento->setFocus();
            EdNumLancamento->selectAll();
            total_ = Decimal();
            lblTotal->setText(PayablesReceipts::textoTotal(total_));
        }
        TRltRecibosCPagar::Entradas e;
        e.empresa = PayablesReceipts::empresaCabecalho(maEmpCab->text());
        e.observacao = QStringList{edtObs1->text(), edtObs2->text(), edtObs3->text()}.join(QLatin1Char(' '));
        e.dataImpressao = dataDoCampo(MaDataImpressao);
        if (!e.dataImpressao.isValid())
            e.dataImpressao = QDate::currentDate();
        e.localidade = configuracaoGlobal().municipio;
        try {
            CarregarLogoEmpresa(e.logo);
        } catch (...) {
            e.logo = {};
        }
        ultimo_ = TRltRecibosCPagar::recibos(PayablesReceipts::linhas(lista), e);
        if (CheckBoxVisualizar->isChecked())
            ui::TFrmQckrptPreview::MostrarRelatorio(*ultimo_);
        else
            for (int via = 0; via < SpEdVias->value(); ++via)
                ui::TFrmQckrptPreview(*ultimo_).imprimir();
    } catch (const std::exception& e) {
        MessageService::information(kCaixaDosRecibos, QString::fromUtf8(e.what()));
    }
    if (baixar)
        LiBoLancamentos->clear();
}

void TFrmRecibosCPagar::BtnAvulsoClick()
{
    TFrmReciboAvulsoCPagar avulso(this);
    ModalRunner::exec(avulso);
}

}  // namespace kv::finance::payables

/*
 * Collects receivable titles in a list, optionally settles them, and prints one receipt document
 * for them. The list rows are the only record of which titles were chosen: titulos() reads the
 * numbers back from the row text, while TotalLancamentos is kept beside it and must change with
 * every row added or removed. A caller can fill the dialog through applyRequest, which goes
 * through the same add step as the button. On printing, the settlement is checked and committed
 * before the receipt is built, so a refusal or failed settlement prints nothing, whereas a failed
 * receipt leaves the list in place for another attempt.
 */
#include "finance/receivables/forms/TFrmRecibosCReceber.h"

#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/TFrmReciboAvulso.h"
#include "platform/gui/ModalRunner.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/ReceiptReport.h"
#include "finance/receivables/ReceiptSettlement.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/forms/EnterMovesFocus.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace kv::finance::receivables {

namespace {

using campos::edit;
using campos::kData;
using campos::pesquisa;

// The key padded to 10, the value to 18: the list's line.
QString linhaDoTitulo(int titulo, const Decimal& valor)
{
    // Title 4711 gives "4711" and six blanks, then the amount set against the right edge of 18
    // places, 28 characters in all. The first 10 characters are a contract: titulos() and
    // Button1Click cut exactly that many to get the number back. A positive int has at most 10
    // digits, so the number never runs past its column.
    return QString::number(titulo).leftJustified(10) + ui::formatNumber(valor, QStringLiteral("#,0.00")).rightJustified(18);
}

// The field with its search button beside it.
QWidget* comPesquisa(QWidget* pai, QLineEdit* campo, QToolButton* botao)
{
    // The layout gives both widgets to the new cell as their parent, so enabling or disabling the
    // panel around it reaches them too.
    auto* celula = new QWidget(pai);
    auto* h = new QHBoxLayout(celula);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo);
    h->addWidget(botao);
    return celula;
}

}  // namespace

TFrmRecibosCReceber::TFrmRecibosCReceber(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRecibosCReceber"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral(" Emissão de Recibos"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    raiz->addWidget(titulo);

    auto* cab = new QHBoxLayout;
    maEmpCab = edit(this, "maEmpCab", 4);
    stEmpCab = new QLabel(this);
    stEmpCab->setObjectName(QStringLiteral("stEmpCab"));
    spEmpCab = pesquisa(this, "spEmpCab");
    cab->addWidget(new QLabel(QStringLiteral("Empresa Cabeçalho"), this));
    cab->addWidget(maEmpCab);
    cab->addWidget(spEmpCab);
    cab->addWidget(stEmpCab, 1);
    raiz->addLayout(cab);

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    EdNumLancamento = edit(this, "EdNumLancamento", 15);
    EdNumLancamento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,15}")), EdNumLancamento));
    BtnAdiciona = new QPushButton(QStringLiteral("Adiciona ->"), this);
    BtnAdiciona->setObjectName(QStringLiteral("BtnAdiciona"));
    Button1 = new QPushButton(QStringLiteral("<- Remove"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    esquerda->addWidget(new QLabel(QStringLiteral("Lançamento"), this));
    esquerda->addWidget(EdNumLancamento);
    esquerda->addWidget(BtnAdiciona);
    esquerda->addWidget(Button1);
    esquerda->addStretch();
    meio->addLayout(esquerda);
    auto* direita = new QVBoxLayout;
    LiBoLancamentos = new QListWidget(this);
    LiBoLancamentos->setObjectName(QStringLiteral("LiBoLancamentos"));
    // The columns are made with blanks, so they line up only in a fixed-width font.
    LiBoLancamentos->setFont(QFont(QStringLiteral("Monospace")));
    LiBoLancamentos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows sort as text, so title 10 stands before title 9. titulos() follows this order, and with
    // it the lists handed to the settlement and to the receipt.
    LiBoLancamentos->setSortingEnabled(true);
    lblTotal = new QLabel(QStringLiteral("Total dos Lançamentos ->"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    direita->addWidget(new QLabel(QStringLiteral("Lançamentos selecionados"), this));
    direita->addWidget(LiBoLancamentos);
    direita->addWidget(lblTotal);
    meio->addLayout(direita, 1);
    raiz->addLayout(meio);

    auto* dados = new QGridLayout;
    MaDataImpressao = edit(this, "MaDataImpressao");
    MaEdDataBaixa = edit(this, "MaEdDataBaixa");
    for (QLineEdit* d : {MaDataImpressao, MaEdDataBaixa}) {
        d->setInputMask(QStringLiteral("99/99/9999;_"));
        d->setText(QDate::currentDate().toString(kData));
    }
    ChBoBaixaAutomatica = new QCheckBox(QStringLiteral("Baixa Automática"), this);
    ChBoBaixaAutomatica->setObjectName(QStringLiteral("ChBoBaixaAutomatica"));
    ChBoBaixaAutomatica->setChecked(true);
    EdTipo = edit(this, "EdTipo", 6);
    EdConta = edit(this, "EdConta", 6);
    EdAviso = edit(this, "EdAviso", 10);
    dados->addWidget(new QLabel(QStringLiteral("Data Impressão"), this), 0, 0);
    dados->addWidget(MaDataImpressao, 0, 1);
    dados->addWidget(ChBoBaixaAutomatica, 0, 2);
    auto* painel = new QGroupBox(this);
    auto* gp = new QFormLayout(painel);
    SpBtTipo = pesquisa(painel, "SpBtTipo");
    SpBtConta = pesquisa(painel, "SpBtConta");
    gp->addRow(QStringLiteral("Data da Baixa"), MaEdDataBaixa);
    gp->addRow(QStringLiteral("Tipo"), comPesquisa(painel, EdTipo, SpBtTipo));
    gp->addRow(QStringLiteral("Conta"), comPesquisa(painel, EdConta, SpBtConta));
    gp->addRow(QStringLiteral("Cheque"), EdAviso);
    dados->addWidget(painel, 1, 0, 1, 3);
    // The panel holds the settlement date, type, account and cheque, which matter only when titles
    // are settled. Box and panel both start out on, so no first call is needed to bring them into
    // step.
    connect(ChBoBaixaAutomatica, &QCheckBox::toggled, painel, &QWidget::setEnabled);
    raiz->addLayout(dados);

    edtObs1 = edit(this, "edtObs1", 100);
    edtObs2 = edit(this, "edtObs2", 100);
    edtObs3 = edit(this, "edtObs3", 100);
    edtObs1->setText(QStringLiteral("referente à liquidação dos débitos acima relacionados."));
    for (QLineEdit* o : {edtObs1, edtObs2, edtObs3})
        raiz->addWidget(o);

    auto* rodape = new QHBoxLayout;
    CheckBoxVisualizar = new QCheckBox(QStringLiteral("Visualizar impressão"), this);
    CheckBoxVisualizar->setObjectName(QStringLiteral("CheckBoxVisualizar"));
    CheckBoxVisualizar->setChecked(true);
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 99);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    rodape->addWidget(CheckBoxVisualizar);
    rodape->addWidget(new QLabel(QStringLiteral("Vias:"), this));
    rodape->addWidget(SpEdVias);
    rodape->addWidget(lblStatus, 1);
    BtnAvulso = new QPushButton(QStringLiteral("A&vulso"), this);
    BtnAvulso->setObjectName(QStringLiteral("BtnAvulso"));
    rodape->addWidget(BtnAvulso);
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnSair);
    raiz->addLayout(rodape);
    connect(BtnAvulso, &QPushButton::clicked, this, &TFrmRecibosCReceber::BtnAvulsoClick);

    connect(BtnAdiciona, &QPushButton::clicked, this, &TFrmRecibosCReceber::BtnAdicionaClick);
    connect(Button1, &QPushButton::clicked, this, &TFrmRecibosCReceber::Button1Click);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmRecibosCReceber::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(spEmpCab, &QToolButton::clicked, this, &TFrmRecibosCReceber::spEmpCabClick);
    connect(SpBtTipo, &QToolButton::clicked, this, &TFrmRecibosCReceber::SpBtTipoClick);
    connect(SpBtConta, &QToolButton::clicked, this, &TFrmRecibosCReceber::SpBtContaClick);
    // Enter moves to the next field, as Tab does; in the title field it adds
    // the title (this filter, installed after, sees the key first).
    users::EnterMovesFocus::install(*this);
    // Three of these fields need the filter for F2, which opens their search; EdNumLancamento
    // needs it for Enter.
    for (QLineEdit* e : {maEmpCab, EdTipo, EdConta, EdNumLancamento})
        e->installEventFilter(this);
    connect(maEmpCab, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int n = maEmpCab->text().trimmed().toInt(&ok);
        // A numeric code is padded to four digits, 7 becoming 0007, before the name is looked up.
        // Text that is not a number stays as typed, and the look-up decides what to show.
        if (ok)
            maEmpCab->setText(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
        MostrarEmpresaCabecalho();
    });
    // The default way out is the shared preview. The callback takes the finished document and the
    // number of copies, and BtnImprimirClick tests it before the call, so it may also be empty.
    mostrar = [](const ui::ReportDocument& doc, int) { ui::TFrmQckrptPreview::MostrarRelatorio(doc); };
    resize(640, 560);
}

QString TFrmRecibosCReceber::legenda() const
{
    // Title for the message boxes: the configured caption, or a fixed name when none is set.
    return configuracaoEmpresa().caption.isEmpty() ? QStringLiteral("KvMarlo") : configuracaoEmpresa().caption;
}

void TFrmRecibosCReceber::applyRequest(const Request& p)
{
    // Must come before the titles, because BtnAdicionaClick turns every title away while the
    // company field is empty.
    maEmpCab->setText(p.empresaCabecalho);
    for (int t : p.titulos) {
        // Each title passes through the field and the button's own slot, so it meets the same
        // checks and messages as a typed one. A refused title does not stop those after it.
        EdNumLancamento->setText(QString::number(t));
        BtnAdicionaClick();
    }
    // Empty values in the request leave the fields as they are, so they do not wipe a value
    // already there.
    if (!p.tipo.isEmpty())
        EdTipo->setText(p.tipo);
    if (!p.conta.isEmpty())
        EdConta->setText(p.conta);
    if (!p.aviso.isEmpty())
        EdAviso->setText(p.aviso);
    // setText does not emit editingFinished, so the company name has to be asked for here.
    if (!p.empresaCabecalho.isEmpty())
        MostrarEmpresaCabecalho();
}

void TFrmRecibosCReceber::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again. FormShow runs on the first one only,
    // so a print date changed by the user is not replaced later.
    if (mostrado_)
        return;
    mostrado_ = true;
    FormShow();
}

// Suggests the print date from the rows already in the list, so titles passed to applyRequest
// before the first show are taken into account. An unreadable date in the field is replaced by
// today as the starting point, and if the suggestion fails the field keeps its text.
void TFrmRecibosCReceber::FormShow()
{
    QStringList linhas;
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        linhas << LiBoLancamentos->item(i)->text();
    const QDate atual = QDate::fromString(MaDataImpressao->text(), kData);
    try {
        const QDate d = SugerirDataBaixa(linhas, atual.isValid() ? atual : QDate::currentDate(), true);
        MaDataImpressao->setText(d.toString(kData));
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

void TFrmRecibosCReceber::spEmpCabClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    // Leaving the search without a choice keeps the company and its name as they were.
    if (codigo.trimmed().isEmpty())
        return;
    maEmpCab->setText(codigo.trimmed());
    MostrarEmpresaCabecalho();
    maEmpCab->setFocus();
}

void TFrmRecibosCReceber::SpBtTipoClick()
{
    // The settlement takes the type of the current company.
    QString codigo, registro;
    // Passes the current company, not the one in the header field, which may be another.
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoEmpresa().CECODEMP, QString(),
                     registro);
    if (!codigo.trimmed().isEmpty())
        EdTipo->setText(codigo.trimmed());
}

void TFrmRecibosCReceber::SpBtContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (!codigo.trimmed().isEmpty())
        EdConta->setText(codigo.trimmed());
}

bool TFrmRecibosCReceber::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == EdNumLancamento) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtnAdicionaClick();
            // Swallows the key, so that the focus stays in the title field for the next number and
            // Enter does not go on to press a default button.
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        if (watched == maEmpCab)
            spEmpCabClick();
        else if (watched == EdTipo)
            SpBtTipoClick();
        else if (watched == EdConta)
            SpBtContaClick();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Shows the name for the code in the field and tells whether there was one. An unknown code
// empties the label, so the name of the previous company does not linger.
bool TFrmRecibosCReceber::MostrarEmpresaCabecalho()
{
    const QString nome = ReceivableTitleLookups::nomeEmpresa(maEmpCab->text().trimmed());
    stEmpCab->setText(nome);
    return !nome.isEmpty();
}

QList<int> TFrmRecibosCReceber::titulos() const
{
    QList<int> r;
    // Undoes linhaDoTitulo: the first 10 characters without their padding are the title number.
    for (int i = 0; i < LiBoLancamentos->count(); ++i)
        r << LiBoLancamentos->item(i)->text().left(10).trimmed().toInt();
    return r;
}

void TFrmRecibosCReceber::mostrarTotal()
{
    // The bare caption appears only when there are no rows and the total is zero. A list whose
    // titles add up to zero still shows the figure.
    lblTotal->setText(LiBoLancamentos->count() == 0 && TotalLancamentos.isZero()
                          ? QStringLiteral("Total dos Lançamentos ->")
                          : QStringLiteral("Total dos Lançamentos -> ") +
                                ui::formatNumber(TotalLancamentos, QStringLiteral("#,0.00")));
}

void TFrmRecibosCReceber::BtnAdicionaClick()
{
    if (maEmpCab->text().trimmed().isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("A Empresa deve ser informada!"));
        maEmpCab->setFocus();
        return;
    }
    if (EdNumLancamento->text().trimmed().isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Necessário informar o lançamento."));
        return;
    }
    // The validator lets through up to 15 digits, but toInt yields 0 for a number above
    // 2147483647, so it is title 0 that is then checked.
    const int titulo = EdNumLancamento->text().trimmed().toInt();
    try {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // The check gets the titles already listed and the companies of the logged user. An empty
        // answer means accepted; other text is the reason shown to the user.
        const QString recusa = ReceiptSettlement::podeAdicionar(titulo, titulos(), e.todas, e.codigos);
        if (!recusa.isEmpty()) {
            MessageService::warning(legenda(), recusa);
            // Selects the refused number so that the next typing replaces it.
            EdNumLancamento->selectAll();
            return;
        }
        // The amount is fetched before anything changes: if this throws, neither the list nor the
        // total has been touched, and the number stays in the field.
        const Decimal valor = Decimal::fromString(ReceiptSettlement::valorDoTitulo(titulo));
        LiBoLancamentos->addItem(linhaDoTitulo(titulo, valor));
        TotalLancamentos += valor;
        EdNumLancamento->clear();
        mostrarTotal();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), textoDoErro(e));
    }
}

void TFrmRecibosCReceber::Button1Click()
{
    // selectedItems() returns a separate list of pointers, so rows can be deleted inside the loop.
    // Deleting an item also takes its row out of the widget.
    for (QListWidgetItem* i : LiBoLancamentos->selectedItems()) {
        // The amount is asked for again by title number, as when adding, because the text in the
        // row is formatted for display.
        TotalLancamentos -= Decimal::fromString(
            ReceiptSettlement::valorDoTitulo(i->text().left(10).trimmed().toInt()));
        delete i;
    }
    mostrarTotal();
}

void TFrmRecibosCReceber::BtnAvulsoClick()
{
    // The dialog lives on the stack with this one as parent; it is destroyed when the slot ends
    // and takes itself off the parent's children.
    TFrmReciboAvulso avulso(this);
    const QDate data = QDate::fromString(MaDataImpressao->text(), kData);
    avulso.DataImpressao = data.isValid() ? data : QDate::currentDate();
    ModalRunner::exec(avulso);
}

void TFrmRecibosCReceber::BtnImprimirClick()
{
    lblStatus->clear();
    // ValidarEmpresa gets the field as well as its text, and a false result ends the print before
    // the list or the settlement is looked at.
    if (!users::frmUsuFiles().ValidarEmpresa(maEmpCab->text(), maEmpCab, false))
        return;
    if (LiBoLancamentos->count() == 0) {
        MessageService::warning(legenda(), QStringLiteral("Necessário informar algum lançamento."));
        // The slot can also be called while the dialog is not on screen, and then the focus is
        // left alone.
        if (isVisible())
            EdNumLancamento->setFocus();
        return;
    }
    // Taken once, so the settlement and the receipt work on the same titles in the same order.
    const QList<int> lista = titulos();
    if (ChBoBaixaAutomatica->isChecked()) {
        // An untouched masked date reads as "//", not as empty text. Taking out the slashes
        // separates a missing date from a wrong one, which gets its own message below.
        if (MaEdDataBaixa->text().remove(QLatin1Char('/')).trimmed().isEmpty()) {
            MessageService::warning(legenda(), QStringLiteral("Necessário informar a data da baixa."));
            MaEdDataBaixa->setFocus();
            return;
        }
        ReceiptSettlementRequest p;
        p.empresaCabecalho = maEmpCab->text();
        p.empresaAtual = configuracaoEmpresa().CECODEMP;
        p.titulos = lista;
        p.dataBaixa = QDate::fromString(MaEdDataBaixa->text(), kData);
        if (!p.dataBaixa.isValid()) {
            MessageService::warning(legenda(), QStringLiteral("Data inválida."));
            MaEdDataBaixa->setFocus();
            return;
        }
        p.tipo = EdTipo->text();
        p.conta = EdConta->text();
        p.aviso = EdAviso->text();
        std::optional<ReceiptRefusal> recusa;
        try {
            // Only asks whether the settlement may go ahead; an empty optional means yes. It is
            // kept apart from baixar so that a refusal can point at a field before the settlement
            // begins.
            recusa = ReceiptSettlement::verificar(p);
        } catch (const std::exception& e) {
            // The checks read the type, the account and the notice: a failed
            // read stops the print as a failed settlement does, before any.
            MessageService::error(legenda(), QStringLiteral("Problemas na baixa. Operação abortada.\n") +
                                                 textoDoErro(e));
            return;
        }
        if (recusa) {
            if (recusa->simples)
                MessageService::information(legenda(), recusa->texto);
            else
                MessageService::warning(legenda(), recusa->texto);
            // A refusal may bring the date that has to be used. It is written into the field, so
            // the next click on print is checked with it.
            if (recusa->dataForcada.isValid())
                MaEdDataBaixa->setText(recusa->dataForcada.toString(kData));
            // The refusal names its field by object name. findChild searches all levels, so fields
            // inside the panel are found too, and an unknown name simply moves no focus.
            if (auto* campo = findChild<QWidget*>(recusa->campo))
                campo->setFocus();
            return;
        }
        lblStatus->setText(lista.size() > 1 ? QStringLiteral("Baixando Títulos")
                                            : QStringLiteral("Baixando Título"));
        // baixar keeps this thread busy until it returns, so a normal update would be painted only
        // afterwards; repaint draws the text at once.
        lblStatus->repaint();
        try {
            // The user's id goes along with the request that verificar has just accepted.
            ReceiptSettlement::baixar(p, users::loggedUser().id());
        } catch (const ReceiptTitleMissing& e) {
            lblStatus->clear();
            MessageService::warning(legenda(), QString::fromUtf8(e.what()));
            return;
        } catch (const std::exception& e) {
            lblStatus->clear();
            MessageService::error(legenda(), QStringLiteral("Problemas na baixa. Operação abortada.\n") +
                                                 textoDoErro(e));
            return;
        }
        // The settlement is one transaction: its end is said once, when it
        // has committed, and stays while the receipt is made.
        lblStatus->setText(QStringLiteral("Fim da Baixa") +
                           (lista.size() > 1 ? QStringLiteral("dos Títulos") : QStringLiteral("do Título")));
        EdNumLancamento->setFocus();
    }
    try {
        ReceiptReportInput e;
        e.empresaCabecalho = maEmpCab->text();
        e.titulos = lista;
        // The three lines become one text with a blank between them. Empty ones still add their
        // blank, so with only the first filled the text ends in two blanks.
        e.observacao = edtObs1->text() + QLatin1Char(' ') + edtObs2->text() + QLatin1Char(' ') + edtObs3->text();
        e.dataImpressao = QDate::fromString(MaDataImpressao->text(), kData);
        // Unlike the settlement date, a bad print date does not stop the print; today is used
        // instead.
        if (!e.dataImpressao.isValid())
            e.dataImpressao = QDate::currentDate();
        const ui::ReportDocument doc = ReceiptReport::recibos(e);
        if (mostrar)
            mostrar(doc, SpEdVias->value());
    } catch (const std::exception& e) {
        // The titles may be settled by now: say why no receipt came, and keep
        // the list so that it can be printed again (settled titles are not
        // settled twice).
        MessageService::error(legenda(), QStringLiteral("Ocorreu o seguinte erro.\n") + textoDoErro(e));
        return;
    }
    // After a settlement the titles are done with, so rows and total are reset together. With the
    // box off nothing was settled, and the list stays for another print.
    if (ChBoBaixaAutomatica->isChecked()) {
        LiBoLancamentos->clear();
        TotalLancamentos = Decimal();
        mostrarTotal();
    }
}

}  // namespace kv::finance::receivables

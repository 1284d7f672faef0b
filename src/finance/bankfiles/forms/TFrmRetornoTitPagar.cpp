/*
 * Reads a bank's return file for payable titles and posts its settlements. AbrirArquivo loads the
 * file into retorno_, whose listaNaGrade then picks one of two modes: the titles fill the grid and
 * the account comes from the first of them, or the grid stays empty and the user supplies the
 * account. Moving through the grid refreshes the occurrence lines above it. btnProcessarClick
 * needs a file that opened without error; it hands retorno_ the account key, company and user,
 * then shows the outcome as messages or as a printed report.
 */
#include "finance/bankfiles/forms/TFrmRetornoTitPagar.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/OcorrenciasPagamento.h"
#include "finance/bankfiles/RelRetornoArquivo.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/forms/FormTexts.h"
#include "finance/bankfiles/forms/MostrarRemessaErro.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bankfiles {

namespace {

// Besides being the window title, this text ends the history of each processing run, so rewording
// it also changes what btnProcessarClick passes on as historico.
const QString kCaption = QStringLiteral("Leitura de arquivo retorno");


// The comparison is exact, so the blank at the end of "AGENDADO " is part of the match. Any other
// status gives an invalid colour, which preencherGrade takes as "leave the row unpainted".
QColor corDoStatus(const QString& status)
{
    if (status == QLatin1String("EFETIVADO"))
        return QColor(170, 222, 160);
    if (status == QLatin1String("AGENDADO "))
        return QColor(255, 255, 204);
    if (status == QLatin1String("REJEITADO"))
        return QColor(243, 179, 139);
    return {};
}

QLabel* vermelho(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return l;
}

}  // namespace

TFrmRetornoTitPagar::TFrmRetornoTitPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRetornoTitPagar"));
    setWindowTitle(kCaption);
    resize(1000, 560);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* topo = new QGridLayout(Panel1);
    topo->setContentsMargins(8, 4, 8, 4);
    topo->addWidget(new QLabel(QStringLiteral("Arquivo de Retorno"), Panel1), 0, 0);
    edtArquivo = new QLineEdit(Panel1);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    btnArquivo = new QToolButton(Panel1);
    btnArquivo->setObjectName(QStringLiteral("edtArquivoAltBtn"));
    btnArquivo->setText(QStringLiteral("..."));
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->setSpacing(0);
    linhaArquivo->addWidget(edtArquivo);
    linhaArquivo->addWidget(btnArquivo);
    topo->addLayout(linhaArquivo, 1, 0);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* conta = new QHBoxLayout(Panel3);
    conta->setContentsMargins(0, 0, 0, 0);
    conta->addWidget(new QLabel(QStringLiteral("Conta:"), Panel3));
    edtConta = new QLineEdit(Panel3);
    edtConta->setObjectName(QStringLiteral("edtConta"));
    edtConta->setMaximumWidth(80);
    spConta = new QToolButton(Panel3);
    spConta->setObjectName(QStringLiteral("spConta"));
    spConta->setText(QStringLiteral("..."));
    spConta->setToolTip(QStringLiteral("Pesquisar"));
    staticTextConta = new QLabel(Panel3);
    staticTextConta->setObjectName(QStringLiteral("staticTextConta"));
    staticTextConta->setMinimumWidth(260);
    conta->addWidget(edtConta);
    conta->addWidget(spConta);
    conta->addWidget(staticTextConta, 1);
    topo->addWidget(Panel3, 1, 1);
    topo->setColumnStretch(0, 3);
    topo->setColumnStretch(1, 2);

    // Never shown: the type is the title's own.
    edTipo = new QLineEdit(Panel1);
    edTipo->setObjectName(QStringLiteral("edTipo"));
    edTipo->setInputMask(QStringLiteral("9999;_"));
    edTipo->setVisible(false);
    spTipo = new QToolButton(Panel1);
    spTipo->setObjectName(QStringLiteral("spTipo"));
    spTipo->setVisible(false);

    lblMsgOcorr01 = new QLabel(QStringLiteral("Messagem"), Panel1);
    lblMsgOcorr01->setObjectName(QStringLiteral("lblMsgOcorr01"));
    sttMensagem = vermelho(Panel1, QStringLiteral("sttMensagem"));
    topo->addWidget(lblMsgOcorr01, 2, 0, 1, 2);
    topo->addWidget(sttMensagem, 3, 0, 1, 2);
    // Occurrences 02 to 05. The first one has no widgets here because it shares lblMsgOcorr01 and
    // sttMensagem with the general message. For i = 0 the caption is "Ocorrência 02", the object
    // name "lblOcorr02" and the layout row 4; i = 3 ends at 05 on row 7.
    for (int i = 0; i < 4; ++i) {
        lblOcorr[i] = new QLabel(QStringLiteral("Ocorrência %1").arg(i + 2, 2, 10, QLatin1Char('0')), Panel1);
        lblOcorr[i]->setObjectName(QStringLiteral("lblOcorr%1").arg(i + 2, 2, 10, QLatin1Char('0')));
        sttOcorrencia[i] = vermelho(Panel1, QStringLiteral("sttOcorrencia%1").arg(i + 2, 2, 10, QLatin1Char('0')));
        auto* l = new QHBoxLayout;
        l->addWidget(lblOcorr[i]);
        l->addWidget(sttOcorrencia[i], 1);
        topo->addLayout(l, 4 + i, 0, 1, 2);
    }

    DBGrid1 = new QTableWidget(0, 8, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->setWordWrap(false);
    // Wide enough for a CNPJ, a date and the longest payment kind in this font.
    const QList<std::pair<const char*, int>> colunas{{"Cód Lancto.", 80}, {"CNPJ", 125},        {"Fornecedor", 210},
                                                     {"Vencimento", 90},  {"Valor Total", 90}, {"Tipo Pagto.", 145},
                                                     {"Status", 90},      {"Código de Barras", 360}};
    // The column order is a contract with the textos list in preencherGrade, which fills cells by
    // position and right-aligns index 4, the total. Moving a column means changing both places.
    for (int c = 0; c < colunas.size(); ++c) {
        DBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(colunas[c].first)));
        DBGrid1->setColumnWidth(c, colunas[c].second);
    }

    btnProcessar = new QPushButton(QStringLiteral("&Processar"), this);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    // Enabled only by AbrirArquivo, once a file has been read.
    btnProcessar->setEnabled(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnProcessar);
    botoes->addWidget(BtnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);

    connect(btnArquivo, &QToolButton::clicked, this, [this] { edtArquivoAltBtnClick(); });
    connect(btnProcessar, &QPushButton::clicked, this, [this] { btnProcessarClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(spConta, &QToolButton::clicked, this, [this] { spContaClick(); });
    // Any change to the code drops the description and the key found for the old one, so
    // contaRegistro_ never belongs to a code that is no longer in the box. This also fires on
    // setText, which is why code that fills the box must set the description and key afterwards.
    connect(edtConta, &QLineEdit::textChanged, this, [this] {
        staticTextConta->clear();
        contaRegistro_ = 0;
    });
    // isModified is true only after typing, since setText resets it. Codes written by the form
    // itself therefore cause no second lookup when the box loses focus, and leaving the box empty
    // raises no warning.
    connect(edtConta, &QLineEdit::editingFinished, this, [this] {
        if (!edtConta->text().trimmed().isEmpty() && edtConta->isModified())
            CarregarConta();
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { dsTitulosDataChange(); });
    edtConta->installEventFilter(this);

    // This and mostrarRelatorio are default behaviours held in replaceable members; a caller can
    // assign others after construction. An empty result means the user cancelled.
    escolherArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir Arquivo de Retorno"), QString(),
                                            QStringLiteral("Arquivo de Retorno (*.txt);;Arquivo de Retorno (*.RET)"));
    };
    mostrarRelatorio = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };

    // Starts in the compact layout with the account box locked; AbrirArquivo unlocks it only for
    // files that are not listed in the grid.
    alturaPainel(49);
    Panel3->setEnabled(false);
}

TFrmRetornoTitPagar::~TFrmRetornoTitPagar() = default;

// The argument is a nominal height that selects which message lines are visible; the panel's real
// height adds room for the layout. So 49 gives 69 pixels, 70 gives 90 and 155 gives 215. The
// "altura" property keeps the nominal value, not the pixels.
void TFrmRetornoTitPagar::alturaPainel(int altura)
{
    // 49: the file box; 70: with the first message line; 155: all five.
    const bool primeira = altura >= 70, todas = altura >= 155;
    lblMsgOcorr01->setVisible(primeira);
    sttMensagem->setVisible(primeira);
    for (int i = 0; i < 4; ++i) {
        lblOcorr[i]->setVisible(todas);
        sttOcorrencia[i]->setVisible(todas);
    }
    Panel1->setFixedHeight(altura + (todas ? 60 : 20));
    Panel1->setProperty("altura", altura);
}

void TFrmRetornoTitPagar::edtArquivoAltBtnClick()
{
    DBGrid1->setRowCount(0);
    const QString caminho = escolherArquivo();
    if (caminho.isEmpty())
        return;
    AbrirArquivo(caminho);
}

void TFrmRetornoTitPagar::AbrirArquivo(const QString& caminho)
{
    DBGrid1->setRowCount(0);
    edtArquivo->setText(caminho);
    try {
        // On failure the processing button is switched off, so a file opened earlier cannot be
        // processed while the box shows the name of the one that failed.
        retorno_.abrir(caminho, configuracaoEmpresa().CECODEMP);
    } catch (const RemessaErro& e) {
        btnProcessar->setEnabled(false);
        MostrarRemessaErro(e);
        return;
    }
    btnProcessar->setEnabled(true);
    if (retorno_.listaNaGrade()) {
        alturaPainel(49);
        Panel3->setEnabled(false);
        preencherGrade();
    } else {
        alturaPainel(70);
        Panel3->setEnabled(true);
        sttMensagem->setText(QStringLiteral("Os títulos só aparecerão na Grid para os bancos Itaú e Bradesco."));
    }
}

void TFrmRetornoTitPagar::preencherGrade()
{
    // The account of the first title, looked up by its key: the box shows
    // its code.
    edtConta->clear();
    if (const auto c = CarregarContaPorRegistro(retorno_.contaDoPrimeiroTitulo())) {
        // The text goes in first: its change signal clears the description and zeroes
        // contaRegistro_, so setting those two before it would lose them.
        edtConta->setText(QString::number(c->CT_CODIGO));
        staticTextConta->setText(c->descricao());
        // A key of 0 means there is no account to look for, so only a nonzero key that finds
        // nothing leads to the warning below.
        contaRegistro_ = c->CT_REGISTRO;
    } else if (retorno_.contaDoPrimeiroTitulo() != 0) {
        MessageService::warning(captionDoModulo(), QStringLiteral("Conta não cadastrada."));
    }
    const QList<LinhaRetornoGrade>& grade = retorno_.grade();
    // Row r shows grade()[r], and dsTitulosDataChange relies on that to get from the selected row
    // back to its title. Sorting or filtering the widget alone would show one title's occurrences
    // against another.
    DBGrid1->setRowCount(int(grade.size()));
    for (int r = 0; r < grade.size(); ++r) {
        const LinhaRetornoGrade& g = grade[r];
        const QStringList textos{QString::number(g.TI_REGISTRO),
                                 g.FO_CNPJ,
                                 g.FO_RAZAO,
                                 g.TI_DTAVENCIMENTO.isValid() ? g.TI_DTAVENCIMENTO.toString(QStringLiteral("dd/MM/yyyy"))
                                                              : QString(),
                                 ui::formatNumber(g.TI_VLRTITULO, QStringLiteral("###,###,##0.00")),
                                 g.TP_PAGAMENTO,
                                 g.STATUS,
                                 g.TI_CODBARRA};
        const QColor cor = corDoStatus(g.STATUS);
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Black text is set together with the pale background, so the row stays readable
            // whatever text colour the palette has.
            if (cor.isValid()) {
                item->setBackground(cor);
                item->setForeground(Qt::black);
            }
            DBGrid1->setItem(r, c, item);
        }
    }
    if (!grade.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
    // Selecting the first cell already triggers this through currentCellChanged, but an empty grid
    // selects nothing, and the message lines still have to be reset then.
    dsTitulosDataChange();
}

// Reads the colour back from the first cell, as all cells of a row are painted alike. A missing
// row or an unpainted cell yields an invalid colour.
QColor TFrmRetornoTitPagar::corDaLinha(int linha) const
{
    const QTableWidgetItem* item = DBGrid1->item(linha, 0);
    return item && item->background().style() != Qt::NoBrush ? item->background().color() : QColor();
}

void TFrmRetornoTitPagar::dsTitulosDataChange()
{
    const int linha = DBGrid1->currentRow();
    QStringList codigos;
    // The current row is -1 when nothing is selected, and the grid can be empty while retorno_
    // still holds titles, so the index is checked before use. With no valid row the code list
    // stays empty and the lines collapse.
    if (linha >= 0 && linha < retorno_.grade().size())
        codigos = retorno_.ocorrenciasBradesco(retorno_.grade()[linha].TI_REGISTRO);
    bool algum = false;
    for (const QString& c : codigos)
        algum = algum || !c.trimmed().isEmpty();
    if (!algum) {
        // The panel shrinks and the message is cleared only for listed files. For the others
        // sttMensagem holds the notice written by AbrirArquivo, which must survive this call.
        if (retorno_.listaNaGrade())
            alturaPainel(49);
        lblMsgOcorr01->setText(QStringLiteral("Mensagem"));
        if (retorno_.listaNaGrade())
            sttMensagem->clear();
        return;
    }
    alturaPainel(155);
    lblMsgOcorr01->setText(QStringLiteral("Ocorrência 01"));
    auto texto = [](const QString& c) { return c.trimmed() + QLatin1Char('-') + MensagemPagFor(c.trimmed()); };
    sttMensagem->setText(texto(codigos.value(0)));
    for (int i = 0; i < 4; ++i)
        sttOcorrencia[i]->setText(texto(codigos.value(i + 1)));
}

void TFrmRetornoTitPagar::CarregarConta()
{
    bool ok = false;
    const int codigo = edtConta->text().trimmed().toInt(&ok);
    // The bankfiles:: prefix is required, because the plain name would find this method instead of
    // the free function. Text that is empty, not a number or too large for an int skips the lookup
    // and gets the same warning as an unknown code.
    const auto c = ok ? bankfiles::CarregarConta(codigo) : std::nullopt;
    if (!c) {
        MessageService::warning(captionDoModulo(), QStringLiteral("Conta não cadastrada."));
        edtConta->setFocus();
        return;
    }
    staticTextConta->setText(c->descricao());
    contaRegistro_ = c->CT_REGISTRO;
}

void TFrmRetornoTitPagar::spContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return;
    edtConta->setText(codigo);
    // Called directly because setText does not emit editingFinished; the text change has just
    // zeroed the key, and this restores it for the chosen account.
    CarregarConta();
}

void TFrmRetornoTitPagar::btnProcessarClick()
{
    RetornoTitulosPagar::Baixa b;
    // This is the account's key, not the code shown in the box. It is 0 if the code was edited and
    // no lookup has succeeded since.
    b.conta = contaRegistro_;
    b.empresa = configuracaoEmpresa().CECODEMP;
    b.usuario = users::loggedUser().id();
    b.historico = QStringLiteral("Baixado pela ") + kCaption;
    ResultadoRetorno r;
    try {
        r = retorno_.processar(b);
    } catch (const RemessaErro& e) {
        MostrarRemessaErro(e);
        return;
    } catch (const std::exception& e) {
        MessageService::error(captionDoModulo(), QString::fromUtf8(e.what()));
        return;
    }
    // Failures are shown one by one for both kinds of file, before the split below; the warnings
    // get message boxes only when the file is not generico.
    for (const QString& f : r.falhas)
        MessageService::error(captionDoModulo(), f);
    if (!r.generico) {
        // The other files list these in their occurrence report.
        for (const QString& a : r.avisos)
            MessageService::warning(captionDoModulo(), a);
        return;
    }
    RelRetornoArquivo rel;
    rel.usuario = users::loggedUser().dados().Nome;
    rel.arquivo = retorno_.arquivo();
    mostrarRelatorio(rel.Documento(r.ocorrencias));
}

// F2 in the account box opens the account search, and returning true keeps the key from reaching
// the edit.
bool TFrmRetornoTitPagar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtConta && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        spContaClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmRetornoTitPagar::keyPressEvent(QKeyEvent* evento)
{
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Enter acts as "next field" unless a push button has the focus; passed on to QDialog from an
    // edit, it could press the default button instead. QLineEdit emits editingFinished before the
    // key arrives here, so a typed account is looked up before the focus moves.
    if (enter && focusWidget() != btnProcessar && focusWidget() != BtnSair) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace kv::finance::bankfiles

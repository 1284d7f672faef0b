/*
 * Runs a frameless print window in which a report is picked from AARELATORIO and its three stored
 * filters title and enable three range boxes. Picking a report goes through CbRelatorioChange,
 * SelecionarRelatorio and PrepararSelecao in that order, and the registro_, filtros_ and titulos_
 * they leave behind are what BtImprimirClick prints from. The box titles are also the words of the
 * order lists: dragging a box onto a list writes its title there through eventFilter and
 * SoltarNaOrdem. The printer is held by PrinterQueues, and its name is also written to the
 * registry so that the next window starts with it.
 */
#include "reportgen/forms/TFrmSelRelatorio.h"

#include "common/TConfigurarImpressora.h"
#include "db/Statement.h"
#include "db/DatabaseError.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/Registry.h"
#include "reportgen/ReportQuery.h"
#include "reportgen/ReportSql.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TFgaRetornaEmpresa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {

// Own drag format, so that the order lists take only what a selection box started. The data is the
// box number as decimal text, "1" to "3".
const char kMime[] = "application/x-korvane-selecao";
const QString kPrograma = QStringLiteral("KVMARLO");

// The printer of the print module, kept in the user's settings.
QString chaveImpressora()
{
    return QStringLiteral("\\") + regkey::globalImpressora();
}
const QString kValorImpressora = QStringLiteral("ModuloImpressao");

}  // namespace

// Programa gets the running module's code and goes to the engine, while the report list is filled
// for kPrograma whatever module runs the form.
TFrmSelRelatorio::TFrmSelRelatorio(QWidget* parent) : QWidget(parent), Programa(moduleCode())
{
    setObjectName(QStringLiteral("FrmSelRelatorio"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    // Without a system frame there is no caption to drag, so LbTitulo takes that part through
    // mousePressEvent and mouseMoveEvent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* raiz = new QVBoxLayout(this);

    LbTitulo = new QLabel(QStringLiteral("Módulo de Impressão"), this);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
    QFont f = LbTitulo->font();
    f.setBold(true);
    f.setItalic(true);
    LbTitulo->setFont(f);
    LbTitulo->setAutoFillBackground(true);
    LbTitulo->setStyleSheet(QStringLiteral("background: navy; color: white; padding: 4px;"));
    raiz->addWidget(LbTitulo);

    auto* gbRel = new QGroupBox(QStringLiteral("Relatório"), this);
    auto* lr = new QHBoxLayout(gbRel);
    CbRelatorio = new QComboBox(gbRel);
    CbRelatorio->setObjectName(QStringLiteral("CbRelatorio"));
    lr->addWidget(CbRelatorio);
    raiz->addWidget(gbRel);

    auto* selecoes = new QHBoxLayout;
    for (int n = 0; n < 3; ++n) {
        auto* gb = new QGroupBox(QStringLiteral("Seleção %1").arg(n + 1), this);
        gb->setObjectName(QStringLiteral("GbSelecao%1").arg(n + 1));
        auto* g = new QGridLayout(gb);
        g->addWidget(new QLabel(QStringLiteral("Faixa Inicial"), gb), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Faixa Final"), gb), 0, 1);
        EdInicial[size_t(n)] = new QLineEdit(gb);
        EdInicial[size_t(n)]->setObjectName(QStringLiteral("EdInicial%1").arg(n + 1));
        EdFinal[size_t(n)] = new QLineEdit(gb);
        EdFinal[size_t(n)]->setObjectName(QStringLiteral("EdFinal%1").arg(n + 1));
        g->addWidget(EdInicial[size_t(n)], 1, 0);
        g->addWidget(EdFinal[size_t(n)], 1, 1);
        // The box handles no drag by itself; eventFilter sees its presses and moves. Clicks in the
        // two line edits stay with them, so a drag starts on the title, the labels or the free
        // area.
        gb->installEventFilter(this);
        GbSelecao[size_t(n)] = gb;
        selecoes->addWidget(gb);
    }
    raiz->addLayout(selecoes);

    auto* gbOrdem = new QGroupBox(QStringLiteral("Ordenação"), this);
    auto* lo = new QGridLayout(gbOrdem);
    static const char* nomes[] = {"1ª Ordem", "2ª Ordem", "3ª Ordem"};
    for (int n = 0; n < 3; ++n) {
        lo->addWidget(new QLabel(QString::fromUtf8(nomes[n]), gbOrdem), 0, n);
        auto* cb = new QComboBox(gbOrdem);
        cb->setObjectName(QStringLiteral("CbOrdem%1").arg(n + 1));
        cb->setEditable(true);
        cb->setAcceptDrops(true);
        // The inner line edit covers most of the combo and would insert the dropped data itself.
        // Refusing drops there passes them to the combo, where eventFilter handles them.
        cb->lineEdit()->setAcceptDrops(false);
        cb->installEventFilter(this);
        CbOrdem[size_t(n)] = cb;
        lo->addWidget(cb, 1, n);
    }
    auto* dica = new QLabel(QStringLiteral(
                                "Para adicionar campos à ordenação, simplesmente arraste o nome do campo e solte na "
                                "ordem desejada ou digite o nome do campo exatamente como está no titulo das faixas "
                                "de seleção."),
                            gbOrdem);
    dica->setWordWrap(true);
    // Keeps room for three lines of the wrapped hint: with a line spacing of 15 the minimum is 15
    // * 3 + 4 = 49 pixels.
    dica->setMinimumHeight(QFontMetrics(dica->font()).lineSpacing() * 3 + 4);
    lo->addWidget(dica, 2, 0, 1, 3);
    raiz->addWidget(gbOrdem);

    auto* gbImp = new QGroupBox(QStringLiteral("Configuração da Impressora"), this);
    auto* li = new QGridLayout(gbImp);
    li->addWidget(new QLabel(QStringLiteral("Nome:"), gbImp), 0, 0);
    LbNome = new QLabel(gbImp);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    li->addWidget(LbNome, 0, 1);
    li->addWidget(new QLabel(QStringLiteral("Caminho:"), gbImp), 1, 0);
    LbCaminho = new QLabel(gbImp);
    LbCaminho->setObjectName(QStringLiteral("LbCaminho"));
    li->addWidget(LbCaminho, 1, 1);
    BtPropriedades = new QPushButton(QStringLiteral("&Propriedades"), gbImp);
    BtConfigura = new QPushButton(QStringLiteral("&Configura"), gbImp);
    ChVisualizar = new QCheckBox(QStringLiteral("Visualizar Impressão"), gbImp);
    ChVisualizar->setChecked(true);
    li->addWidget(BtPropriedades, 0, 2);
    li->addWidget(BtConfigura, 1, 2);
    li->addWidget(ChVisualizar, 2, 0, 1, 3);
    raiz->addWidget(gbImp);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BtImprimir);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);

    // activated comes only from a choice by the user, so filling or resetting the list in
    // carregarLista selects no report.
    connect(CbRelatorio, &QComboBox::activated, this, &TFrmSelRelatorio::CbRelatorioChange);
    connect(BtImprimir, &QPushButton::clicked, this, &TFrmSelRelatorio::BtImprimirClick);
    connect(BtPropriedades, &QPushButton::clicked, this, &TFrmSelRelatorio::BtPropriedadesClick);
    connect(BtConfigura, &QPushButton::clicked, this, &TFrmSelRelatorio::BtConfiguraClick);
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);

    Registry registry;
    if (registry.openKey(chaveImpressora(), false) && registry.valueExists(kValorImpressora)) {
        const QString fila = registry.readString(kValorImpressora);
        // A saved queue that is no longer installed is passed over and the current choice stays.
        // This has to come before MostrarImpressora, which shows whatever is chosen by then.
        if (PrinterQueues::names().contains(fila))
            PrinterQueues::choose(fila);
    }
    MostrarImpressora();
    carregarLista();
}

void TFrmSelRelatorio::carregarLista()
{
    CbRelatorio->clear();
    QSqlQuery q = consultar(QStringLiteral("select R_CODIGO, R_DESCRICAO from AARELATORIO where R_SISTEMA = :S "
                                           "order by R_DESCRICAO"),
                            {{QStringLiteral("S"), kPrograma}});
    while (db::nextRow(q))
        CbRelatorio->addItem(q.value(1).toString().trimmed(), q.value(0));
    // Adding the first item to an empty combo selects it. Going back to -1 shows no report as
    // chosen while registro_ is still 0.
    CbRelatorio->setCurrentIndex(-1);
}

// The order lists are emptied first because their words are the titles of the report chosen
// before.
void TFrmSelRelatorio::CbRelatorioChange()
{
    const QString descricao = CbRelatorio->currentText();
    for (QComboBox* cb : CbOrdem)
        cb->setCurrentText(QString());
    SelecionarRelatorio(descricao, kPrograma);
}

// Both sides of the comparison are put in upper case. Only the first row found is used; with no
// row, registro_, descricao_ and filtros_ keep their earlier values and the selections are
// prepared from those.
void TFrmSelRelatorio::SelecionarRelatorio(const QString& descricao, const QString& sistema)
{
    QSqlQuery q = consultar(QStringLiteral("select R_REGISTRO, R_DESCRICAO, R_FILTRO1, R_FILTRO2, R_FILTRO3 "
                                           "from AARELATORIO where upper(R_DESCRICAO) = :D and upper(R_SISTEMA) = :S"),
                            {{QStringLiteral("D"), descricao.toUpper()}, {QStringLiteral("S"), sistema.toUpper()}});
    if (db::nextRow(q)) {
        registro_ = q.value(0).toInt();
        descricao_ = q.value(1).toString().trimmed();
        // The filters follow R_REGISTRO and R_DESCRICAO in the select, so n = 0 to 2 reads columns
        // 2 to 4. A change to the column list has to keep this offset right.
        for (int n = 0; n < 3; ++n)
            filtros_[size_t(n)] = q.value(2 + n).toString().trimmed();
    }
    PrepararSelecao();
}

// Works from registro_ and filtros_, so both must be set before the call. With filters 1 and 2
// filled, 3 empty and R_QUEBRAS 0, boxes and order lists 1 and 2 are enabled; with R_QUEBRAS 2 the
// boxes stay the same but all three order lists are disabled.
void TFrmSelRelatorio::PrepararSelecao()
{
    int quebras = 0;
    QSqlQuery q = consultar(QStringLiteral("select R_QUEBRAS from AARELATORIO where R_REGISTRO = :R"),
                            {{QStringLiteral("R"), registro_}});
    if (db::nextRow(q))
        quebras = q.value(0).toInt();
    for (int n = 0; n < 3; ++n) {
        const QString& filtro = filtros_[size_t(n)];
        titulos_[size_t(n)] = SelecaoDoRelatorio::tituloDaSelecao(filtro);
        GbSelecao[size_t(n)]->setTitle(titulos_[size_t(n)]);
        // A later definition that has the selection, or no breaks, enables
        // them again.
        GbSelecao[size_t(n)]->setEnabled(!filtro.isEmpty());
        CbOrdem[size_t(n)]->setEnabled(!filtro.isEmpty() && quebras == 0);
    }
    LbTitulo->setText(descricao_.isEmpty() ? windowTitle() : descricao_);
}

int TFrmSelRelatorio::CaixaDaOrdem(const QString& texto) const
{
    return SelecaoDoRelatorio::caixaDaOrdem(listas(), texto);
}

// Gives a copy of the three texts, typed or dropped. Changing the copy does not touch the combos
// until SoltarNaOrdem writes it back.
std::array<QString, 3> TFrmSelRelatorio::listas() const
{
    return {CbOrdem[0]->currentText(), CbOrdem[1]->currentText(), CbOrdem[2]->currentText()};
}

void TFrmSelRelatorio::SoltarNaOrdem(int caixa, int lista)
{
    // The box number comes from the drag data, where toInt gives 0 for text that is no number; the
    // check keeps that from indexing titulos_ at -1.
    if (caixa < 1 || caixa > 3 || lista < 1 || lista > 3)
        return;
    std::array<QString, 3> l = listas();
    // Box 2 dropped on list 1 passes titulos_[1] with list 1. soltar works on the whole array, so
    // all three combos are written back and not just the target.
    SelecaoDoRelatorio::soltar(l, lista, titulos_[size_t(caixa - 1)]);
    for (int n = 0; n < 3; ++n)
        CbOrdem[size_t(n)]->setCurrentText(l[size_t(n)]);
}

void TFrmSelRelatorio::MostrarImpressora()
{
    const QString fila = PrinterQueues::chosen();
    LbNome->setText(fila);
    // With no queue chosen the path is left blank and no device is looked up.
    LbCaminho->setText(fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila));
}

void TFrmSelRelatorio::BtPropriedadesClick()
{
    const QStringList filas = PrinterQueues::names();
    if (filas.isEmpty())
        return;
    bool ok = false;
    // indexOf gives -1 when the chosen queue is not in the list; qMax turns that into 0, so the
    // dialog opens on the first name.
    const QString fila = QInputDialog::getItem(this, QStringLiteral("Impressora"), QStringLiteral("Nome:"), filas,
                                               int(qMax<qsizetype>(0, filas.indexOf(PrinterQueues::chosen()))), false,
                                               &ok);
    if (!ok)
        return;
    // The choice holds for this run even if the registry key does not open; the key only carries
    // it to the next window.
    PrinterQueues::choose(fila);
    Registry registry;
    if (registry.openKey(chaveImpressora(), true))
        registry.writeString(kValorImpressora, fila);
    MostrarImpressora();
}

void TFrmSelRelatorio::BtConfiguraClick()
{
    ui::TFgaPrint::Executar();
    // The chosen queue is read again, so the labels match the state after the dialog closes.
    MostrarImpressora();
}

// Collects the texts of all three boxes and hands them, with the filters, to SelecaoDoRelatorio.
// The return value is that of the engine's Executar, or false after a caught exception.
bool TFrmSelRelatorio::BtImprimirClick()
{
    std::array<SelecaoDoRelatorio::Faixa, 3> faixas;
    for (int n = 0; n < 3; ++n)
        faixas[size_t(n)] = {EdInicial[size_t(n)]->text(), EdFinal[size_t(n)]->text()};
    TfrmGeradorRelatorios gerador;
    try {
        // Built before the company is asked for, so a refused range ends the print before that
        // dialog opens.
        const SelecaoDoRelatorio::Condicao c = SelecaoDoRelatorio::condicao(filtros_, faixas);
        gerador.Registro = registro_;
        gerador.Visualizar = ChVisualizar->isChecked();
        gerador.Cabecalho = true;
        gerador.Condicao = c.texto;
        gerador.Parametros = c.parametros;
        gerador.Programa = Programa;
        // Compared by prefix after trimming and upper-casing, so "kvfolha2" asks for the company
        // too. If the company dialog is cancelled, the three company fields are left as they were
        // and printing goes on.
        if (Programa.trimmed().toUpper().startsWith(QLatin1String("KVFOLHA"))) {
            QString codigo, nome, cnpj;
            if (ui::TFgaRetornaEmpresa::Selecionar(codigo, nome, cnpj, this)) {
                gerador.CodEmpresa = codigo;
                gerador.Empresa = nome;
                gerador.Cnpj = cnpj;
            }
        }
        // The lists hold titles, not stored filters. titulos_ and filtros_ go together because
        // entry n of one belongs to entry n of the other.
        gerador.Ordem = SelecaoDoRelatorio::ordem(titulos_, filtros_, listas());
        // The fields above are filled in first, then the definition is loaded, started and run, in
        // this order.
        gerador.CarregarRelatorio();
        gerador.IniciarRelatorio();
        return gerador.Executar(QString(), QStringLiteral("N"));
    } catch (const CampoDoRelatorioInvalido& e) {
        MessageService::error(windowTitle(), QString::fromStdString(e.what()));
    } catch (const SelecaoInvalida& e) {
        MessageService::error(windowTitle(), e.mensagem());
    } catch (const db::DatabaseError& e) {
        MessageService::error(windowTitle(), e.message());
    } catch (const ui::ImpressaoError& e) {
        MessageService::error(windowTitle(), e.message());
    }
    return false;
}

// Holds both ends of the drag: the presses and moves of the selection boxes, and the entering and
// dropping on the order lists. The loop index n stands for a box and a list alike; other events go
// on to the base class.
bool TFrmSelRelatorio::eventFilter(QObject* watched, QEvent* event)
{
    for (int n = 0; n < 3; ++n) {
        QGroupBox* gb = GbSelecao[size_t(n)];
        if (watched == gb && event->type() == QEvent::MouseButtonPress) {
            // Kept in the box's own coordinates, to measure the distance in the move below. The
            // press is not consumed. mousePressEvent uses the same field for the window's offset.
            arrasto_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (watched == gb && event->type() == QEvent::MouseMove && gb->isEnabled() &&
                   (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) &&
                   (static_cast<QMouseEvent*>(event)->position().toPoint() - arrasto_).manhattanLength() >=
                       QApplication::startDragDistance()) {
            // Qt deletes the drag object after use and the drag owns its mime data, so neither is
            // deleted here. exec returns only when the drag has ended, by which time a drop has
            // already gone through SoltarNaOrdem.
            auto* drag = new QDrag(gb);
            auto* mime = new QMimeData;
            mime->setData(QLatin1String(kMime), QByteArray::number(n + 1));
            drag->setMimeData(mime);
            drag->exec(Qt::CopyAction);
            return true;
        }
        QComboBox* cb = CbOrdem[size_t(n)];
        if (watched != cb)
            continue;
        if (event->type() == QEvent::DragEnter) {
            auto* e = static_cast<QDragEnterEvent*>(event);
            if (e->mimeData()->hasFormat(QLatin1String(kMime)))
                e->acceptProposedAction();
            // Returns true for other formats as well, so the combo's own handling never accepts
            // them.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            // Box 3 dropped on the second list arrives as SoltarNaOrdem(3, 2); both numbers count
            // from 1.
            SoltarNaOrdem(e->mimeData()->data(QLatin1String(kMime)).toInt(), n + 1);
            e->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The caption bar moves the window.
void TFrmSelRelatorio::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && LbTitulo->geometry().contains(event->position().toPoint()))
        arrasto_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void TFrmSelRelatorio::mouseMoveEvent(QMouseEvent* event)
{
    // The window follows the pointer, so the pointer stays over the caption for the length of the
    // drag and the test keeps holding.
    if ((event->buttons() & Qt::LeftButton) && LbTitulo->geometry().contains(mapFromGlobal(event->globalPosition().toPoint())))
        move(event->globalPosition().toPoint() - arrasto_);
    QWidget::mouseMoveEvent(event);
}

}  // namespace kv::reportgen

/*
 * Lists the report templates that have a data source, builds one input frame for each typed filter
 * of the chosen one, then runs it and opens the result in the preview. Control goes in a fixed
 * order: the constructor fills the grid through carregarLista, Confirmar copies the selected
 * template into confirmado_ and builds its frames, and Imprimir reads those frames. Printing
 * therefore follows the confirmed template, even if another grid row has been selected since.
 * Failures of the kinds Imprimir catches end as a message and a false result.
 */
#include "reportgen/forms/TfrmImprRelGerado.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/RelatorioDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/FilterFrames.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kTituloDoExecutor = QStringLiteral("Impressão de relatórios gerados");

}  // namespace

TfrmImprRelGerado::TfrmImprRelGerado(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmImprRelGerado"));
    setWindowTitle(kTituloDoExecutor);
    auto* v = new QVBoxLayout(this);
    grdRelatorios = new QTableWidget(0, 5, this);
    grdRelatorios->setObjectName(QStringLiteral("grdRelatorios"));
    grdRelatorios->setHorizontalHeaderLabels({QStringLiteral("Relatório"), QStringLiteral("Colunas"),
                                              QStringLiteral("FUNCREL"), QStringLiteral("FonteNome"),
                                              QStringLiteral("TIPOREL")});
    grdRelatorios->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRelatorios->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRelatorios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRelatorios->verticalHeader()->hide();
    grdRelatorios->setColumnWidth(0, 300);
    grdRelatorios->setColumnWidth(3, 300);
    grdRelatorios->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grdRelatorios, 1);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar seleção do relatório"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnImprimir);
    botoes->addStretch();
    botoes->addWidget(btnSair);
    v->addLayout(botoes);
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("sbFiltros"));
    rolagem->setWidgetResizable(true);
    auto* area = new QWidget(rolagem);
    caixaDosFiltros_ = new QVBoxLayout(area);
    // This stretch must stay the last entry of the layout, because Confirmar inserts each frame at
    // count() - 1, just above it.
    caixaDosFiltros_->addStretch();
    rolagem->setWidget(area);
    v->addWidget(rolagem, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmImprRelGerado::Confirmar);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    // Stays off until Confirmar has filled confirmado_ and the frames that Imprimir reads.
    btnImprimir->setEnabled(false);
    resize(900, 600);
    // Comes last because it fills the grid and sets the state of btnConfirmar, so both must exist.
    carregarLista();
}

void TfrmImprRelGerado::carregarLista()
{
    TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
    // Grid row r shows modelos_[r]; Confirmar relies on this match, so sorting the grid alone
    // would confirm the wrong template.
    modelos_ = CatalogoDeModelos(m).modelos(CatalogoDeModelos::Quais::ComFonte);
    grdRelatorios->setRowCount(int(modelos_.size()));
    for (int r = 0; r < modelos_.size(); ++r) {
        const ModeloDeRelatorio& x = modelos_[r];
        // The dereference needs every listed template to have a fonteId. A source that is not
        // found leaves its cell blank.
        const auto fonte = m.fonte(*x.fonteId);
        const QStringList celulas{x.nome, QString::number(x.colunas), x.funcRel, fonte ? fonte->nome : QString(),
                                  x.tipoRel};
        for (int c = 0; c < celulas.size(); ++c)
            grdRelatorios->setItem(r, c, new QTableWidgetItem(celulas[c]));
    }
    if (!modelos_.isEmpty())
        grdRelatorios->selectRow(0);
    btnConfirmar->setEnabled(!modelos_.isEmpty());
}

void TfrmImprRelGerado::Confirmar()
{
    const int r = grdRelatorios->currentRow();
    // With no current row, currentRow() is -1 and the earlier confirmation and its frames stay as
    // they were.
    if (r < 0 || r >= modelos_.size())
        return;
    // Deleting a widget also takes it out of its layout, but the list would keep dangling
    // pointers, hence the clear.
    qDeleteAll(frames);
    frames.clear();
    delete framePulos;
    // Imprimir tests this pointer, and only a label template creates the frame again.
    framePulos = nullptr;
    confirmado_ = modelos_[r];
    QWidget* area = caixaDosFiltros_->parentWidget();
    int n = 0;
    for (const EntradaDoFiltro& e : ExecucaoDoModelo(TDaMoEtiqueta::instancia()).entradas(*confirmado_.fonteId)) {
        // An untyped entry gets no frame and uses no number: of three entries with the second
        // untyped, the frames are Filter_0 and Filter_1.
        if (!e.tipo)
            continue;
        FrameDeFiltro* f = nullptr;
        // A new filter kind needs its own case here, since f is dereferenced right after the
        // switch.
        switch (*e.tipo) {
        case TipoDoFiltro::Texto:
            f = new TfrmFiltroTexto(e.rotulo, area);
            break;
        case TipoDoFiltro::Numero:
            f = new TfrmFiltroNumero(e.rotulo, area);
            break;
        case TipoDoFiltro::Data:
            f = new TfrmFiltroData(e.rotulo, area);
            break;
        case TipoDoFiltro::Hora:
            f = new TfrmFiltroHora(e.rotulo, area);
            break;
        }
        f->setObjectName(QStringLiteral("Filter_%1").arg(n++));
        f->tabela = e.tabela;
        f->campo = e.campo;
        // With two frames and the stretch, count() is 3, so the new frame goes in at index 2 and
        // the stretch moves to 3.
        caixaDosFiltros_->insertWidget(caixaDosFiltros_->count() - 1, f);
        frames << f;
    }
    if (confirmado_.etiqueta()) {
        // Kept out of frames because its value is passed to linhas as a separate argument, not as
        // a filter.
        framePulos = new TfrmFiltroPulosEtiqueta(area);
        framePulos->setObjectName(QStringLiteral("Filter_%1").arg(n));
        caixaDosFiltros_->insertWidget(caixaDosFiltros_->count() - 1, framePulos);
    }
    btnImprimir->setEnabled(true);
}

bool TfrmImprRelGerado::Imprimir()
{
    QList<FiltroPreenchido> filtros;
    for (const FrameDeFiltro* f : frames)
        filtros << f->preenchido();
    try {
        // Checked before parsing; the throw is caught below, so this refusal is reported like the
        // others.
        if (confirmado_.modelo.trimmed().isEmpty())
            throw RecusaDaFonte(QStringLiteral("O modelo de relatório não tem layout."));
        ModeloDeDesenho desenho = ModeloDeDesenho::deXml(confirmado_.modelo);
        // The template's column count is the catalogue's.
        desenho.colunas = std::max(1, confirmado_.colunas);
        const LinhasDoModelo l = ExecucaoDoModelo(TDaMoEtiqueta::instancia())
                                     .linhas(confirmado_, filtros, framePulos ? framePulos->sePulos->value() : 0);
        // Cleared only once linhas has returned, so a failure up to that point keeps the previous
        // rows.
        ultimas_.clear();
        for (const QVariantList& linha : l.linhas) {
            QVariantMap r;
            // Pairs values with column names by position. A short row gives invalid variants for
            // the rest: columns A and B with the row {7} give A = 7 and B invalid. If a column
            // name repeats, the last value wins.
            for (int i = 0; i < l.colunas.size(); ++i)
                r.insert(l.colunas[i], linha.value(i));
            ultimas_ << r;
        }
        ui::BandedReport relatorio =
            relatorioDoModelo(desenho, ui::ReportDataSource::fromRows(ultimas_), confirmado_.nome);
        // The report is moved into the shared stream, so relatorio must not be used after this
        // line.
        ui::TFrmQckrptPreview::MostrarRelatorio(std::make_shared<ui::ReportStream>(std::move(relatorio)));
        return true;
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDoExecutor, e.mensagem());
    } catch (const FonteDeDadosAlterada& e) {
        MessageService::error(kTituloDoExecutor, QString::fromUtf8(e.what()));
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDoExecutor, QString::fromUtf8(e.what()));
    } catch (const std::runtime_error& e) {
        // Handlers are tried from top to bottom, so this general one stays last; placed higher, it
        // would take any exception derived from it before its own handler.
        MessageService::error(kTituloDoExecutor, QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace kv::reportgen

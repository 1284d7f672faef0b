#include "finance/bankfiles/RetornoTitulosPagar.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/bankfiles/BaixaTituloPagar.h"
#include "db/ListaChaves.h"
#include "finance/bankfiles/ProcessarRemessa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

namespace kv::finance::bankfiles {

namespace {

// Settles one title of the run for what the bank paid, recording the
// outcome; a title the procedure refuses is reported and the run goes on.
ResultadoBaixa baixarUm(const RetornoTitulosPagar::Baixa& b, const QString& cheque, int titulo, int tipoRegistro,
                        const QDate& data, const Decimal& valorBaixado, const Decimal& valorTitulo,
                        ResultadoRetorno& r)
{
    BaixaPagar p;
    p.empresa = b.empresa;
    p.titulo = titulo;
    p.dataPagamento = data;
    p.valorBaixado = valorBaixado;
    p.valorTitulo = valorTitulo;
    p.conta = b.conta;
    p.cheque = cheque;
    p.tipoRegistro = tipoRegistro;
    p.usuario = b.usuario;
    p.historico = b.historico;
    try {
        const BaixaDoBanco feito = BaixarPagamentoDoBanco(p);
        switch (feito.resultado) {
        case ResultadoBaixa::Baixado:
            r.baixados << titulo;
            break;
        case ResultadoBaixa::Parcial:
            r.baixados << titulo;
            r.parciais << titulo;
            break;
        case ResultadoBaixa::JaBaixado:
            r.jaBaixados << titulo;
            break;
        case ResultadoBaixa::Recusado:
            r.recusados << titulo;
            break;
        case ResultadoBaixa::NaoEncontrado:
            break;
        }
        if (!feito.motivo.isEmpty())
            r.avisos << feito.motivo;
        return feito.resultado;
    } catch (const db::DatabaseError& e) {
        r.falhas << QStringLiteral("Problemas na baixa do título, número de lançamento %1.\r%2").arg(titulo).arg(e.message());
        return ResultadoBaixa::NaoEncontrado;
    }
}

}  // namespace

std::optional<QStringList> LerLinhasArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString texto = win1252::decode(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

TitulosRetorno CarregarTitulosRetorno(const QList<int>& chaves, const QString& empresa)
{
    TitulosRetorno titulos;
    for (const QList<int>& parte : db::PartesDaLista(chaves)) {
        db::DataSet q(QStringLiteral(
            "select ft.TI_REGISTRO, f.FO_CNPJ, f.FO_RAZAO, ft.TI_DTAVENCIMENTO, ft.TI_VLRTITULO, ft.CT_REGISTRO, "
            "t.TP_PAGAMENTO, ft.TI_CODBARRA, ft.TP_REGISTRO, ft.TI_BAIXADO from FORTITULOS ft "
            "left join FORNECEDORES f on f.CFCODIGO = ft.CFCODIGO "
            "left join TIPOS t on t.TP_REGISTRO = ft.TP_REGISTRO "
            "where ft.CECODEMP = :Empresa and ft.TI_REGISTRO in (") +
                      db::MarcadoresLista(int(parte.size())) + QLatin1Char(')'));
        q.setParam(QStringLiteral("Empresa"), empresa);
        db::VincularLista(q, parte);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            TituloRetornoPagar t;
            t.TI_REGISTRO = int(q.field(QStringLiteral("TI_REGISTRO")).asInteger());
            t.FO_CNPJ = q.field(QStringLiteral("FO_CNPJ")).asString();
            t.FO_RAZAO = q.field(QStringLiteral("FO_RAZAO")).asString();
            t.TI_DTAVENCIMENTO = q.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
            t.TI_VLRTITULO = q.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
            t.CT_REGISTRO = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
            t.TP_PAGAMENTO = int(q.field(QStringLiteral("TP_PAGAMENTO")).asInteger());
            t.TI_CODBARRA = q.field(QStringLiteral("TI_CODBARRA")).asString().trimmed();
            t.TP_REGISTRO = int(q.field(QStringLiteral("TP_REGISTRO")).asInteger());
            t.TI_BAIXADO = q.field(QStringLiteral("TI_BAIXADO")).asString();
            titulos.insert(t.TI_REGISTRO, t);
        }
    }
    return titulos;
}

namespace {
// Every line of a return has its layout's width (Bradesco's 500, the CNAB
// 240 family's 240): a line short of a character reads its fields from the
// wrong places, so it is refused naming its number and length.
void conferirLarguraRetorno(const QStringList& linhas, TipoRetorno tipo)
{
    const int largura = tipo == TipoRetorno::Bradesco ? 500 : 240;
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() != largura)
            throw RemessaErro::aviso(QStringLiteral("Linha %1 do arquivo de retorno: o registro tem %2 caracteres; "
                                                    "este retorno tem %3 caracteres por linha.")
                                         .arg(i + 1)
                                         .arg(linhas[i].size())
                                         .arg(largura));
}
}  // namespace

void RetornoTitulosPagar::abrir(const QString& caminho, const QString& empresa)
{
    aberto_ = false;
    grade_.clear();
    titulos_.clear();
    contaPrimeiro_ = 0;
    caminho_ = caminho;
    linhas_.clear();
    if (!QFileInfo::exists(caminho))
        throw RemessaErro::aviso(QStringLiteral("O arquivo informado não existe."));
    linhas_ = LerLinhasArquivo(caminho).value_or(QStringList());
    if (linhas_.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("O arquivo informado não contém informações de retorno."));
    const ReconhecimentoRetorno r = ReconhecerRetorno(linhas_.first());
    conferirLarguraRetorno(linhas_, r.tipo);
    tipo_ = r.tipo;
    tipoProcessamento_ = r.tipoProcessamento;
    if (tipo_ != TipoRetorno::Cnab240) {
        const QList<int> chaves = TitulosDoArquivo(linhas_, tipo_);
        TitulosRetorno titulos = CarregarTitulosRetorno(chaves, empresa);
        QList<LinhaRetornoGrade> grade;
        for (int i = 0; i < linhas_.size(); ++i) {
            const auto g = tipo_ == TipoRetorno::Itau ? LerLinhaItau(linhas_[i], i + 1, titulos)
                                                      : LerLinhaBradesco(linhas_[i], i + 1, tipoProcessamento_, titulos);
            if (g)
                grade << *g;
        }
        for (const int chave : chaves)
            if (titulos.contains(chave)) {
                contaPrimeiro_ = titulos.value(chave).CT_REGISTRO;
                break;
            }
        titulos_ = std::move(titulos);
        grade_ = std::move(grade);
    }
    aberto_ = true;
}

QStringList RetornoTitulosPagar::ocorrenciasBradesco(int tiRegistro) const
{
    if (!aberto_ || tipo_ != TipoRetorno::Bradesco)
        return {};
    for (const QString& l : linhas_) {
        if (!l.startsWith(QLatin1Char('1')))
            continue;
        bool ok = false;
        if (Posicoes(l, 120, 135).trimmed().toInt(&ok) == tiRegistro && ok)
            return CodigosBradesco(l);
    }
    return {};
}

ResultadoRetorno RetornoTitulosPagar::processar(const Baixa& baixa)
{
    const QStringList linhas = LerLinhasArquivo(caminho_).value_or(QStringList());
    if (linhas.isEmpty())
        return {};
    const QString& primeira = linhas.first();
    // The file may have changed since it was opened.
    conferirLarguraRetorno(linhas, ReconhecerRetorno(primeira).tipo);
    if (BancoArquivo(primeira) || BancoBradesco(primeira))
        return baixarDaGrade(baixa);
    return processarCnab240(baixa, linhas);
}

ResultadoRetorno RetornoTitulosPagar::baixarDaGrade(const Baixa& b) const
{
    ResultadoRetorno r;
    const QString cheque = ChequeDoArquivo(caminho_);
    db::UnitOfWork work;
    for (const LinhaRetornoGrade& g : grade_) {
        const auto t = titulos_.constFind(g.TI_REGISTRO);
        if (t == titulos_.constEnd() || g.STATUS != QLatin1String("EFETIVADO") || t->TI_BAIXADO != QLatin1String("N"))
            continue;
        baixarUm(b, cheque, g.TI_REGISTRO, t->TP_REGISTRO, g.TI_DTAVENCIMENTO, g.TI_VLRTITULO, g.TI_VLRTITULO, r);
    }
    work.commit();
    return r;
}

ResultadoRetorno RetornoTitulosPagar::processarCnab240(const Baixa& b, const QStringList& linhas) const
{
    if (!ArquivoRetornoCnab240(linhas.first()))
        throw RemessaErro::aviso(QStringLiteral("O arquivo selecionado não é um arquivo retorno."));
    ResultadoRetorno r;
    r.generico = true;
    // Every line is read before anything is settled: a line that cannot be
    // read stops the run with nothing done.
    QList<LinhaCnab240Lida> lidas;
    QList<int> chaves;
    for (int i = 1; i < linhas.size(); ++i) {
        lidas << LerLinhaCnab240(linhas[i], i + 1);
        if (lidas.last().pagamento && lidas.last().pagamento->titulo > 0)
            chaves << lidas.last().pagamento->titulo;
    }
    const TitulosRetorno titulos = CarregarTitulosRetorno(chaves, b.empresa);
    const QString cheque = ChequeDoArquivo(caminho_);
    db::UnitOfWork work;
    for (const LinhaCnab240Lida& l : lidas) {
        r.ocorrencias << l.ocorrencias;
        if (!l.pagamento)
            continue;
        const PagamentoRetorno& pg = *l.pagamento;
        const auto t = titulos.constFind(pg.titulo);
        if (t == titulos.constEnd())
            continue;
        const ResultadoBaixa feito =
            baixarUm(b, cheque, pg.titulo, t->TP_REGISTRO, pg.data, pg.valorBaixado, pg.valorTitulo, r);
        if (feito == ResultadoBaixa::JaBaixado || feito == ResultadoBaixa::Parcial ||
            feito == ResultadoBaixa::Recusado) {
            OcorrenciaRetorno o;
            o.NomeEmpresa = pg.nome;
            o.Status = pg.status;
            o.StatusText = feito == ResultadoBaixa::JaBaixado ? QStringLiteral("Titulo já baixado") : r.avisos.last();
            r.ocorrencias << o;
        }
    }
    work.commit();
    return r;
}

}  // namespace kv::finance::bankfiles

#include "nfe/TdmNfe.h"

#include "nfe/NfeDanfe.h"

#include "nfe/DescricaoRetorno.h"
#include "nfe/NfeExceptions.h"
#include "nfe/NfeMapping.h"
#include "nfe/NfeText.h"
#include "platform/AppPaths.h"
#include "registries/CertificateStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv::nfe {

namespace {

int codigoRetorno(const QString& valor)
{
    bool ok = false;
    const int c = valor.trimmed().toInt(&ok);
    return ok ? c : 999;
}

// The status letter of a return code, as the receipt consultation reads it.
QString statusDoCodigo(int codigo, bool consultaPorChave)
{
    switch (codigo) {
    case 100:
        return QStringLiteral("A");
    case 101:
    case 135:
        return QStringLiteral("C");
    case 102:
        return QStringLiteral("I");
    case 103:
        return QStringLiteral("E");
    case 104:
        return QStringLiteral("P");
    case 128:
        return consultaPorChave ? QStringLiteral("R") : QStringLiteral("X");
    case 105:
    case 107:
    case 111:
    case 112:
        return QStringLiteral("X");
    default:
        return QStringLiteral("R");
    }
}

QString mensagemDe(const std::exception& e)
{
    if (const auto* n = dynamic_cast<const NfeError*>(&e))
        return n->mensagem();
    if (const auto* v = dynamic_cast<const ENfeBaseException*>(&e))
        return v->mensagem();
    return QString::fromUtf8(e.what());
}

bool escreverArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
}

}  // namespace

QString TdmNfe::AnoMes(const QDate& dia)
{
    return QString::number(dia.year()) + QString::number(dia.month());
}

QString TdmNfe::FusoHorario(const QDateTime& momento)
{
    const int minutos = momento.offsetFromUtc() / 60;
    const int a = std::abs(minutos);
    return QStringLiteral("%1%2:%3")
        .arg(minutos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(a / 60, 2, 10, QLatin1Char('0'))
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString TdmNfe::caBundleConfigurado()
{
    const QString arquivo = registries::ajusteNfe("KORVANE_NFE_CA_BUNDLE", QStringLiteral("CadeiaCertificados"));
    return arquivo.isEmpty() ? QStringLiteral("/etc/ssl/certs/ca-certificates.crt") : arquivo;
}

TdmNfe::TdmNfe(const Opcoes& o)
{
    pasta_ = o.pastaPrograma.isEmpty() ? kv::executableFolder() : o.pastaPrograma;
    if (!pasta_.endsWith(QLatin1Char('/')))
        pasta_ += QLatin1Char('/');
    const QDate hoje = o.hoje.isValid() ? o.hoje : QDate::currentDate();
    const QString ym = AnoMes(hoje);
    const QString c = o.empresa;

    NfeWebServices::Configuracao cfg;
    cfg.servidoresHomologacao = pasta_ + QStringLiteral("nfeServidoresHom.ini");
    cfg.servidoresProducao = pasta_ + QStringLiteral("nfeServidoresProd.ini");
    cfg.uf = o.UF;
    if (o.TpEmis == 1) {
        cfg.tpEmis = QStringLiteral("1");
    } else {
        // The closed SCAN contingency (type 3) goes to the virtual authority
        // of the company's state, in the invoice's own series.
        cfg.tpEmis = tipoEmissaoContingencia(QString::number(o.TpEmis), o.UF);
        cfg.serie = o.SerieScan;
    }
    cfg.ambiente = o.Ambiente == 1 ? 1 : 2;
    cfg.cnpj = FormatarDigitos(o.CNPJ.trimmed(), 14);
    cfg.caBundle = o.caBundle.isEmpty() ? caBundleConfigurado() : o.caBundle;

    // Log and error-log folders: <base>/<company>/<YM>, else the base itself.
    const auto pastaMensal = [&](const QString& base) {
        const QString mes = base + c + QLatin1Char('/') + ym;
        if (QFileInfo(mes).isDir())
            return mes + QLatin1Char('/');
        QDir().mkdir(base + c);
        QDir().mkdir(mes);
        return QFileInfo(mes).isDir() ? mes + QLatin1Char('/') : base;
    };
    diretorioLog_ = pastaMensal(pasta_ + QStringLiteral("Nfe/Log/"));
    diretorioLogErro_ = pastaMensal(pasta_ + QStringLiteral("Nfe/LogErro/"));
    dataSets_.DiretorioLogErro = diretorioLogErro_;

    const QString relativo = QStringLiteral("XmlDestinatario/") + c + QLatin1Char('/') + ym;
    if (!QFileInfo(pasta_ + relativo).isDir()) {
        QDir().mkdir(pasta_ + QStringLiteral("XmlDestinatario"));
        QDir().mkdir(pasta_ + QStringLiteral("XmlDestinatario/") + c);
        QDir().mkdir(pasta_ + relativo);
    }
    diretorioXmlDestinatario_ =
        QFileInfo(pasta_ + relativo).isDir() ? relativo + QLatin1Char('/') : QStringLiteral("XmlDestinatario/");

    cfg.diretorioLog = diretorioLog_;
    cfg.diretorioXmlDestinatario = pasta_ + diretorioXmlDestinatario_;

    const QString nome = o.NomeCertificado.trimmed();
    if (!nome.isEmpty()) {
        std::unique_ptr<registries::CertificateStore> proprio;
        registries::CertificateStore* loja = o.certificados;
        if (!loja) {
            proprio = registries::criarRepositorioCertificados();
            loja = proprio.get();
        }
        if (auto* pastaA1 = dynamic_cast<registries::Pkcs12FolderStore*>(loja)) {
            QString erro;
            if (auto chave = pastaA1->chave(nome, &erro))
                cfg.chave = *chave;
        }
    }
    web_ = std::make_unique<NfeWebServices>(cfg);
    web_->setLog([this](const QString& tipo, const QString& caminho) { spdNFeLog(tipo, caminho); });
    fuso_ = FusoHorario(QDateTime::currentDateTime());
}

TdmNfe::~TdmNfe()
{
    if (dmNfe == this)
        dmNfe = nullptr;
}

void TdmNfe::spdNFeLog(const QString& tipo, const QString& caminho)
{
    const QString t = caminho.trimmed();
    const int barra = int(std::max(t.lastIndexOf(QLatin1Char('/')), t.lastIndexOf(QLatin1Char('\\'))));
    const QString nome = barra >= 0 ? t.mid(barra + 1) : t;
    if (tipo == QLatin1String("pro-rec") || tipo == QLatin1String("env-lot"))
        nomeUltimoLog_ = nome;
}

QString TdmNfe::FormatarDigitos(const QString& texto, int n)
{
    const QString d = somenteDigitos(texto);
    return d.size() < n ? d.rightJustified(n, QLatin1Char('0')) : d.right(n);
}

QString TdmNfe::ValorTag(const QString& tag, const QString& xml)
{
    const int inicio = int(xml.indexOf(QLatin1Char('<') + tag));
    if (inicio < 0)
        return {};
    const int valor = inicio + 1 + int(tag.size()) + 1;
    const int fim = int(xml.indexOf(QStringLiteral("</") + tag, valor));
    return fim < 0 ? xml.mid(valor) : xml.mid(valor, fim - valor);
}

QString TdmNfe::UltimoValorTag(const QString& tag, const QString& xml, QStringList& lista)
{
    QString ultimo;
    int de = 0;
    while (true) {
        const int inicio = int(xml.indexOf(QLatin1Char('<') + tag, de));
        if (inicio < 0)
            break;
        const int valor = inicio + 1 + int(tag.size()) + 1;
        const int fim = int(xml.indexOf(QStringLiteral("</") + tag, valor));
        ultimo = fim < 0 ? xml.mid(valor) : xml.mid(valor, fim - valor);
        lista << ultimo;
        de = fim < 0 ? int(xml.size()) : fim + 1;
    }
    return ultimo;
}

QString TdmNfe::ExtrairRecibo(const QString& xml)
{
    return ValorTag(QStringLiteral("nRec"), xml);
}

QString TdmNfe::ExtrairProtocolo(const QString& xml)
{
    return ValorTag(QStringLiteral("nProt"), xml);
}

QString TdmNfe::DataHoraRecebimento(const QString& valor)
{
    const QString v = valor.trimmed();
    return v.mid(8, 2) + QLatin1Char('/') + v.mid(5, 2) + QLatin1Char('/') + v.mid(0, 4) + QLatin1Char(' ') +
           v.mid(11, 8);
}

bool TdmNfe::RestaurarLogEnvio(const QString& nome, QString logXml, QString& pastaLog)
{
    pastaLog = diretorioLog_;
    const QString caminho = pastaLog + nome;
    try {
        if (QFileInfo::exists(caminho)) {
            if (logXml.trimmed().isEmpty()) {
                logXml = web_->lerLog(caminho);
                if (logXml.isEmpty())
                    return false;
            } else {
                QFile::remove(caminho);
            }
        }
        if (logXml.trimmed().isEmpty()) {
            logXml = web_->lerLog(caminho);
            if (logXml.isEmpty())
                return false;
        }
        return escreverArquivo(caminho, logXml.toUtf8());
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmNfe::GravarArquivoEnvLote(const QString& nome, const QString& chave)
{
    const QString caminho = pasta_ + diretorioXmlDestinatario_ + chave;
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        return false;
    return escreverArquivo(caminho, (QStringLiteral("env-lot=") + nome + QLatin1Char('\n')).toUtf8());
}

bool TdmNfe::GravarXmlDestinatario(QString nome, const QString& xml, QString& caminho)
{
    if (!nome.toUpper().contains(QLatin1String("-NFE.XML")))
        nome += QStringLiteral("-nfe.xml");
    const QString pasta = pasta_ + diretorioXmlDestinatario_;
    if (!QDir().mkpath(pasta))
        return false;
    caminho = pasta + nome;
    if (QFileInfo::exists(caminho)) {
        if (xml.trimmed().isEmpty())
            return true;
        QFile::remove(caminho);
    }
    if (xml.trimmed().isEmpty())
        return false;
    return escreverArquivo(caminho, xml.toUtf8());
}

void TdmNfe::SalvarXml(TKvNFe& nfe)
{
    QString caminho;
    GravarXmlDestinatario(nfe.Retorno.NFeId, nfe.Retorno.XML, caminho);
}

QString TdmNfe::CarregarXmlAutorizado(const QString& chave) const
{
    const QString caminho = pasta_ + diretorioXmlDestinatario_ + chave + QStringLiteral("-nfe.xml");
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw NfeError(QString::fromUtf16(u"Não foi possível encontrar o arquivo XML %1 .Verifique se NFe está Autorizada.").arg(caminho));
    return QString::fromUtf8(f.readAll());
}

bool TdmNfe::AssinarNFe(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    preencherDataSets(dataSets_, nfe);
    const QString id = dataSets_.campo(QStringLiteral("Id_A03"));
    bool ok = false;
    try {
        r.XML = web_->assinarNFe(dataSets_.LoteNFe);
        r.Status = QStringLiteral("S");
        ok = true;
    } catch (const std::exception& e) {
        r.XML.clear();
        r.Status = QStringLiteral("X");
        r.Mensagem = mensagemDe(e);
    }
    r.NFeId = id.mid(3, 44);
    r.Recibo.clear();
    r.Protocolo.clear();
    return ok;
}

bool TdmNfe::EnviarNFe(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    nomeUltimoLog_.clear();
    // A failed sending must not leave the answer of an earlier one behind.
    r.XMLRetorno.clear();
    std::exception_ptr falha;
    try {
        r.XMLRetorno = web_->enviarLote(r.Lote, r.XML);
    } catch (...) {
        falha = std::current_exception();
    }
    r.NomeArqEnvio = nomeUltimoLog_;
    if (!r.NomeArqEnvio.isEmpty()) {
        try {
            r.XMLLog = web_->lerLog(diretorioLog_ + r.NomeArqEnvio);
        } catch (const std::exception&) {
            // The log stays as it was.
        }
    }
    r.Recibo = ExtrairRecibo(r.XMLRetorno);
    const bool ok = !r.Recibo.isEmpty();
    r.Status = ok ? QStringLiteral("E") : QStringLiteral("R");
    // A lot refused outright answers no receipt: its code and text are the
    // reason the user is given, never an empty line.
    if (!ok && !falha && !r.XMLRetorno.trimmed().isEmpty())
        r.Mensagem = DescricaoRetorno(codigoRetorno(ValorTag(QStringLiteral("cStat"), r.XMLRetorno)));
    if (falha)
        std::rethrow_exception(falha);
    return ok;
}

bool TdmNfe::ConsultarRecibo(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    if (r.Recibo.trimmed().isEmpty()) {
        r.Mensagem = QString::fromUtf16(u"ERRO: SEM NÚMERO DE RECIBO!");
        return false;
    }
    try {
        r.XMLRetorno = web_->consultarRecibo(r.Recibo.trimmed());
        r.Protocolo = ExtrairProtocolo(r.XMLRetorno);
        QStringList valores;
        const int codigo = codigoRetorno(UltimoValorTag(QStringLiteral("cStat"), r.XMLRetorno, valores));
        r.Mensagem = DescricaoRetorno(codigo);
        r.Status = statusDoCodigo(codigo, false);
        if (codigo == 100)
            r.XML = CarregarXmlAutorizado(r.NFeId.trimmed());
        return true;
    } catch (const std::exception& e) {
        r.Mensagem = QStringLiteral("ERRO: ") + mensagemDe(e);
        return false;
    }
}

bool TdmNfe::ConsultarNFe(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    if (r.NFeId.trimmed().isEmpty()) {
        r.Mensagem = QString::fromUtf16(u"ERRO: SEM NÚMERO DE ID!");
        return false;
    }
    try {
        QString pasta;
        if (RestaurarLogEnvio(r.NomeArqEnvio, r.XMLLog, pasta))
            GravarArquivoEnvLote(r.NomeArqEnvio, r.NFeId);
        r.XMLRetorno = web_->consultarNFe(r.NFeId.trimmed());
        r.Protocolo = ExtrairProtocolo(r.XMLRetorno);
        const int codigo = codigoRetorno(ValorTag(QStringLiteral("cStat"), r.XMLRetorno));
        r.Mensagem = DescricaoRetorno(codigo);
        QStringList datas;
        r.DataHoraRecebimento = DataHoraRecebimento(UltimoValorTag(QStringLiteral("dhRecbto"), r.XMLRetorno, datas));
        r.Status = statusDoCodigo(codigo, true);
        // An authorised NF-e comes back as its recipient file, written from
        // the sent lot and the protocol.
        if (r.Status == QLatin1String("A"))
            r.XML = CarregarXmlAutorizado(r.NFeId.trimmed());
        return true;
    } catch (const std::exception& e) {
        r.Mensagem = QStringLiteral("ERRO: ") + mensagemDe(e);
        return false;
    }
}

bool TdmNfe::ResgatarProtocolo(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    try {
        if (!r.NFeId.trimmed().isEmpty()) {
            QString pasta;
            if (RestaurarLogEnvio(r.NomeArqEnvio, r.XMLLog, pasta))
                GravarArquivoEnvLote(r.NomeArqEnvio, r.NFeId);
            r.XMLRetorno = web_->consultarNFe(r.NFeId.trimmed());
            r.Protocolo = ExtrairProtocolo(r.XMLRetorno);
            r.XML.clear();
            if (!r.Protocolo.trimmed().isEmpty())
                r.XML = CarregarXmlAutorizado(r.NFeId.trimmed());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmNfe::CancelarNFe(TKvNFe& nfe, const QString& justificativa)
{
    TNFeRetorno& r = nfe.Retorno;
    if (r.Protocolo.trimmed().isEmpty()) {
        r.Mensagem = QStringLiteral("NF-e sem número de protocolo!");
        return false;
    }
    try {
        r.XMLRetorno = web_->cancelar(r.NFeId, r.Protocolo, justificativa, QDateTime::currentDateTime(), 1, fuso_,
                                      QStringLiteral("1"));
        QStringList valores;
        const int codigo = codigoRetorno(UltimoValorTag(QStringLiteral("cStat"), r.XMLRetorno, valores));
        r.Mensagem = DescricaoRetorno(codigo);
        switch (codigo) {
        case 101:
        case 135:
            r.Status = QStringLiteral("C");
            break;
        case 105:
        case 107:
        case 111:
        case 112:
        case 128:
            r.Status = QStringLiteral("X");
            break;
        default:
            break;
        }
        return true;
    } catch (const std::exception& e) {
        r.Mensagem = mensagemDe(e);
        return false;
    }
}

bool TdmNfe::InutilizarNumeracao(TKvNFe& nfe, const QString& ano, const QString& cnpj, const QString& modelo,
                                 const QString& serie, const QString& inicio, const QString& fim,
                                 const QString& justificativa)
{
    TNFeRetorno& r = nfe.Retorno;
    const QString c = FormatarDigitos(cnpj, 14);
    const QString m = modelo.size() >= 2 ? modelo : modelo.rightJustified(2, QLatin1Char('5'));
    QString y = ano.trimmed();
    if (y.size() <= 1)
        y = QDate::currentDate().toString(QStringLiteral("yy"));
    else if (y.size() == 4)
        y = y.mid(2, 2);
    else
        y = ano;
    try {
        r.XMLRetorno = web_->inutilizar(y, c, m, serie, inicio, fim, justificativa);
        const int codigo = codigoRetorno(ValorTag(QStringLiteral("cStat"), r.XMLRetorno));
        r.Mensagem = DescricaoRetorno(codigo);
        r.Protocolo = ValorTag(QStringLiteral("nProt"), r.XMLRetorno);
        switch (codigo) {
        case 102:
            r.Status = QStringLiteral("I");
            break;
        case 105:
        case 107:
        case 111:
        case 112:
            r.Status = QStringLiteral("X");
            break;
        default:
            r.Status = QStringLiteral("R");
        }
        return true;
    } catch (const std::exception& e) {
        r.Mensagem = QStringLiteral("ERRO: ") + mensagemDe(e);
        r.Status = QStringLiteral("X");
        return false;
    }
}

bool TdmNfe::EnviarCCe(TKvNFe& nfe)
{
    TNFeRetorno& r = nfe.Retorno;
    TNFeCartaCorrecao& cc = nfe.CartaCorrecao;
    try {
        const int seq = cc.nSeqEvento.trimmed().toInt();
        r.XMLRetorno = web_->enviarCCe(cc.chNFe, cc.xCorrecao, cc.dhEvento, cc.cOrgao, cc.idLote, seq, fuso_);
        QStringList valores;
        const int codigo = codigoRetorno(UltimoValorTag(QStringLiteral("cStat"), r.XMLRetorno, valores));
        r.Mensagem = DescricaoRetorno(codigo);
        QStringList datas;
        r.DataHoraRecebimento =
            DataHoraRecebimento(UltimoValorTag(QStringLiteral("dhRegEvento"), r.XMLRetorno, datas));
        r.Status = QString::number(codigo);
        r.Recibo = ExtrairRecibo(r.XMLRetorno);
        r.Protocolo = ExtrairProtocolo(r.XMLRetorno);
        if (codigo == 128 || codigo == 135 || codigo == 136) {
            cc.Id = cc.chNFe + QString::number(seq).rightJustified(2, QLatin1Char('0'));
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        r.Status = QStringLiteral("X");
        r.Mensagem = QStringLiteral("ERRO: ") + mensagemDe(e);
        return false;
    }
}

bool TdmNfe::GerarDanfe(TKvNFe& nfe, int tipo, QString& caminhoXml, QString& caminhoDanfe, bool salvarXml)
{
    caminhoDanfe.clear();
    if (nfe.Retorno.XML.isEmpty())
        return false;
    const QString pasta = pasta_ + QStringLiteral("NFE/PDF/");
    QDir().mkpath(pasta);
    const DanfeOpcoes o = opcoesDanfe(nfe.Retorno.XML);
    const QString arquivo = pasta + nfe.Retorno.NFeId.trimmed() + (tipo == 1 ? QStringLiteral(".PDF") : QStringLiteral(".JPG"));
    try {
        if (tipo == 1)
            salvarDanfePdf(nfe.Retorno.XML, arquivo, o);
        else
            salvarDanfeJpg(nfe.Retorno.XML, arquivo, o);
    } catch (const std::exception& e) {
        nfe.Retorno.Mensagem = QString::fromUtf8(e.what());
        return false;
    }
    caminhoDanfe = arquivo;
    if (salvarXml && !GravarXmlDestinatario(nfe.Retorno.NFeId, nfe.Retorno.XML, caminhoXml))
        caminhoXml.clear();
    return true;
}

DanfeOpcoes TdmNfe::opcoesDanfe(const QString& xml) const
{
    DanfeOpcoes o;
    o.homologacao = ambienteAtivo() != 1;
    o.colunasInfCpl = MaxColunasInfCpl;
    o.linhasInfCpl = MaxLinhasInfCpl;
    o.paisagem = DanfePaisagem(xml);
    return o;
}

bool TdmNfe::ExportarDanfe(TKvNFe& nfe, const QString& arquivo)
{
    if (nfe.Retorno.XML.isEmpty()) {
        nfe.Retorno.Mensagem = QString::fromUtf16(u"NF-e sem XML.");
        return false;
    }
    try {
        salvarDanfePdf(nfe.Retorno.XML, arquivo, opcoesDanfe(nfe.Retorno.XML));
        return true;
    } catch (const std::exception& e) {
        nfe.Retorno.Mensagem = QString::fromUtf8(e.what());
        return false;
    }
}

bool TdmNfe::DanfePaisagem(const QString& xml) const
{
    // The XML's print kind chooses the page; a kind whose model path is
    // blank falls back to the other when that one is set.
    const bool pedePaisagem = ValorTag(QStringLiteral("tpImp"), xml).trimmed() == QLatin1String("2");
    if (pedePaisagem && ModeloPaisagem.trimmed().isEmpty() && !ModeloRetrato.trimmed().isEmpty())
        return false;
    if (!pedePaisagem && ModeloRetrato.trimmed().isEmpty() && !ModeloPaisagem.trimmed().isEmpty())
        return true;
    return pedePaisagem;
}

}  // namespace kv::nfe

-- What a product has on order and what is reserved of it, in every company,
-- which the balance query and the sales order's available stock read; both
-- used to answer 0. The balance query asks them for every product it lists,
-- so each is read through an index of the product.

CREATE INDEX IX_ORDCITENS_PRODUTO ON ORDCITENS (PR_REGISTRO);
CREATE INDEX IX_AVULSAENTRADA_PEDIDO ON AVULSAENTRADA (OC_REGISTRO);
CREATE INDEX IX_PEDIDOVENDASITENS_PRODUTO ON PEDIDOVENDASITENS (PR_REGISTRO);
CREATE INDEX IX_NOTASAIDA_PEDIDO ON NOTASAIDA (PV_REGISTRO);

SET TERM ^ ;

-- Bought and not yet received: over the approved purchase orders (OC_STATUS
-- '1'), each item's quantity less what incoming invoices not cancelled and
-- goods entries copied from the order received of that item, never below 0.
CREATE OR ALTER PROCEDURE ESTOQUE_OBTER_QTDE_COMPRADA (PR_REGISTRO INTEGER)
RETURNS (QTDE NUMERIC(18,4))
AS
DECLARE VARIABLE ABERTA NUMERIC(18,4);
BEGIN
    QTDE = 0;
    FOR SELECT CAST(COALESCE(I.IT_QUANTIDADE, 0) AS NUMERIC(18,4))
               - COALESCE((SELECT CAST(SUM(NI.IT_QUANTIDADE) AS NUMERIC(18,4)) FROM NOTAENTRADAITENS NI
                            JOIN NOTAENTRADA N ON N.NF_REGISTRO = NI.NF_REGISTRO
                           WHERE NI.OC_REGISTRO = I.OC_REGISTRO AND NI.IT_CODIGO = I.IT_CODIGO
                             AND COALESCE(N.NF_CANCELADA, 'N') <> 'S'), 0)
               - COALESCE((SELECT CAST(SUM(AI.IT_QUANTIDADE) AS NUMERIC(18,4)) FROM AVULSAENTRADA A
                            JOIN AVULSAENTRADAITENS AI ON AI.EN_REGISTRO = A.EN_REGISTRO
                           WHERE A.OC_REGISTRO = I.OC_REGISTRO AND AI.IT_REGISTRO = I.IT_CODIGO
                             AND AI.PR_REGISTRO = I.PR_REGISTRO), 0)
          FROM ORDCITENS I JOIN ORDCOMPRA O ON O.OC_REGISTRO = I.OC_REGISTRO
         WHERE I.PR_REGISTRO = :PR_REGISTRO AND O.OC_STATUS = '1'
          INTO :ABERTA
    DO
        IF (ABERTA > 0) THEN
            QTDE = QTDE + ABERTA;
    SUSPEND;
END^

-- Reserved: the items of the sales orders (PV_TIPO 'PV') neither cancelled
-- nor invoiced (an invoice not cancelled names the order) that reserve
-- stock: all of a company whose configuration reserves automatically
-- (CO_EST_RESERVA_AUTO 'S'), otherwise those approved at a level of the
-- order's road that reserves stock (NV_RESERVA_ESTOQUE 'S'), that is, standing
-- above it or approved at it as the last one. An item's reservation holds
-- from the order's issue through IT_DIAS_RESERVA days after it (none: the
-- issue day).
CREATE OR ALTER PROCEDURE ESTOQUE_OBTER_RESERVA (PR_REGISTRO INTEGER)
RETURNS (QTDE DOUBLE PRECISION)
AS
BEGIN
    SELECT COALESCE(SUM(I.IT_QUANTIDADE), 0)
      FROM PEDIDOVENDASITENS I
      JOIN PEDIDOVENDAS P ON P.PV_REGISTRO = I.PV_REGISTRO
      LEFT JOIN PEDIDOVENDAS_NIVEL N ON N.NV_REGISTRO = P.NV_REGISTRO
     WHERE I.PR_REGISTRO = :PR_REGISTRO AND P.PV_TIPO = 'PV'
       AND COALESCE(P.VE_CANCELADO, 'N') <> 'S'
       AND DATEADD(COALESCE(I.IT_DIAS_RESERVA, 0) DAY TO P.PV_DTAEMISSAO) >= CURRENT_DATE
       AND NOT EXISTS (SELECT 1 FROM NOTASAIDA NS
                        WHERE NS.PV_REGISTRO = P.PV_REGISTRO AND COALESCE(NS.NF_STATUS, '') <> '2')
       AND (EXISTS (SELECT 1 FROM EMPRESAS E JOIN CODIGOS C ON C.CO_REGISTRO = E.CO_REGISTRO
                     WHERE E.CECODEMP = P.CECODEMP AND C.CO_EST_RESERVA_AUTO = 'S')
            OR EXISTS (SELECT 1 FROM PEDIDOVENDAS_NIVEL R
                        WHERE R.NV_RESERVA_ESTOQUE = 'S' AND R.NV_TIPO = 'M'
                          AND (R.NV_NIVEL < N.NV_NIVEL OR (R.NV_REGISTRO = N.NV_REGISTRO AND P.VE_APROVADO = 'S'))))
      INTO :QTDE;
    SUSPEND;
END^

SET TERM ; ^

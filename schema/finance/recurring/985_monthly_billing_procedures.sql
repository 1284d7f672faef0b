-- The monthly billing run's writes: the clients a day range captures, the
-- automatic service invoice and its items, and the invoice's calculated
-- withholdings and accumulated PIS/COFINS base beside the withheld ones.
ALTER TABLE NOTASAIDA
    ADD NF_VLRISS_CALC       NUMERIC(18,4),
    ADD NF_VLRIRRF_CALC      NUMERIC(18,4),
    ADD NF_VLRINSS_CALC      NUMERIC(18,4),
    ADD NF_VLRPIS_CALC       NUMERIC(18,4),
    ADD NF_VLRCOFINS_CALC    NUMERIC(18,4),
    ADD NF_BASEACUMIN381     NUMERIC(18,4);

SET TERM ^ ;

-- One capture row per client with an active fixed revenue item, or a manual
-- entry tied to one, falling due between the two days. The run limits the
-- clients further by company and month; earlier runs' rows are purged by the
-- capture routine, not here.
CREATE PROCEDURE SP_CAPTURA_CLIENTE (
    DIAINICIAL      INTEGER,
    DIAFINAL        INTEGER,
    CODIGOEXECUCAO  INTEGER)
AS
BEGIN
    DELETE FROM CAPTURA_CODIGO WHERE CODIGO_EXECUCAO = CAST(:CODIGOEXECUCAO AS VARCHAR(20));
    INSERT INTO CAPTURA_CODIGO (CODIGO_1, DATA_EXECUCAO, CODIGO_EXECUCAO)
    SELECT DISTINCT C.CFCODIGO, CURRENT_TIMESTAMP, CAST(:CODIGOEXECUCAO AS VARCHAR(20))
      FROM CLIENTES C
     WHERE EXISTS (SELECT 1 FROM FIXOS_RECEITAS A
                     JOIN FIXOS_RECEITAS_ITENS B ON B.FR_REGISTRO = A.FR_REGISTRO
                    WHERE A.CFCODIGO = C.CFCODIGO
                      AND B.IT_ATIVO_INATIVO = 'S'
                      AND B.IT_VENCIMENTO BETWEEN :DIAINICIAL AND :DIAFINAL)
        OR EXISTS (SELECT 1 FROM CLITITAVULSO L
                     JOIN FIXOS_RECEITAS_ITENS D ON D.FR_REGISTRO = L.FR_REGISTRO
                                                AND D.IT_REGISTRO = L.IT_REGISTRO
                    WHERE L.CFCODIGO = C.CFCODIGO
                      AND L.LA_DIA BETWEEN :DIAINICIAL AND :DIAFINAL);
END^

-- The header of an automatic service invoice. The number is reserved in the
-- company and series first; a number already taken fails with the engine's
-- own unique-key error, which the run tells apart from any other failure.
CREATE PROCEDURE SP_GRAVAFIXOMENSALNOTA (
    PNF_NUMERO       INTEGER,
    PNF_SERIE        VARCHAR(4),
    PNF_DATAEMISSAO  TIMESTAMP,
    PCFCODIGO        INTEGER,
    PVE_REGISTRO     INTEGER,
    PNF_CONDICAO     VARCHAR(10),
    POD_REGISTRO     INTEGER,
    PNO_REGISTRO     INTEGER,
    PCECODEMP        VARCHAR(4),
    PNF_VLRTOTAL     NUMERIC(18,4),
    PNF_VLRISS       NUMERIC(18,4),
    PNF_VLRIRRF      NUMERIC(18,4),
    PNF_VLRINSS      NUMERIC(18,4),
    PUS_REGISTRO     INTEGER)
RETURNS (PNF_REGISTRO INTEGER)
AS
DECLARE VARIABLE TOMADO INTEGER;
BEGIN
    EXECUTE PROCEDURE SP_NOTASAIDA_SEQUENCIA (:PCECODEMP, :PNF_SERIE, :PNF_NUMERO, '1')
        RETURNING_VALUES :TOMADO;
    IF (TOMADO <> 0) THEN
    BEGIN
        -- The reservation row is made present (a stored invoice may hold the
        -- number without one) and inserted again, so the failure carries the
        -- unique-key error code.
        BEGIN
            INSERT INTO NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO, SQ_STATUS)
            VALUES (:PCECODEMP, COALESCE(:PNF_SERIE, ''), :PNF_NUMERO, '1');
            WHEN GDSCODE unique_key_violation DO
                TOMADO = TOMADO;
        END
        INSERT INTO NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO, SQ_STATUS)
        VALUES (:PCECODEMP, COALESCE(:PNF_SERIE, ''), :PNF_NUMERO, '1');
    END
    PNF_REGISTRO = GEN_ID(GEN_NOTASAIDA, 1);
    INSERT INTO NOTASAIDA (NF_REGISTRO, NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, NF_DTASAIDA, CFCODIGO,
                           VE_REGISTRO, NF_CONDICAO, OD_REGISTRO, NO_REGISTRO, CECODEMP,
                           NF_VLRTOTALNF, NF_VLRISS, NF_VLRIRRF, NF_VLRINSS, US_REGISTRO,
                           NF_GERADAAUTO, NF_TIPO)
    VALUES (:PNF_REGISTRO, :PNF_NUMERO, :PNF_SERIE, :PNF_DATAEMISSAO, :PNF_DATAEMISSAO, :PCFCODIGO,
            :PVE_REGISTRO, :PNF_CONDICAO, :POD_REGISTRO, :PNO_REGISTRO, :PCECODEMP,
            :PNF_VLRTOTAL, :PNF_VLRISS, :PNF_VLRIRRF, :PNF_VLRINSS, :PUS_REGISTRO,
            'S', 'S');
END^

-- One item of an automatic service invoice. The product's ICMS rate goes to
-- the item's rate column: the run passes the rate, not an amount.
CREATE PROCEDURE SP_GRAVAFIXOMENSAITENS (
    PIT_NUMERO          INTEGER,
    PIT_QUANTIDADE      NUMERIC(18,4),
    PIT_VLRICMS         NUMERIC(9,4),
    PIT_VLRUNITARIO     NUMERIC(18,4),
    PIT_VLRTOTAL        NUMERIC(18,4),
    PIT_UNIDADE         VARCHAR(3),
    PNF_REGISTRO        INTEGER,
    PPR_REGISTRO        INTEGER,
    PIT_PRODUTO         VARCHAR(13),
    PIT_DESCRICAO       VARCHAR(40),
    PIT_ALQISS          NUMERIC(9,4),
    PIT_VLRISS          NUMERIC(18,4),
    PIT_ALQIRRF         NUMERIC(9,4),
    PIT_VLRIRRF         NUMERIC(18,4),
    PIT_ALQINSS         NUMERIC(9,4),
    PIT_VLRINSS         NUMERIC(18,4),
    PIT_ALQCONTSOCIAL   NUMERIC(9,4),
    PIT_VLRCONTSOCIAL   NUMERIC(18,4),
    POBS1               VARCHAR(80),
    POBS2               VARCHAR(80),
    POBS3               VARCHAR(80),
    POBS4               VARCHAR(80),
    POBS5               VARCHAR(80),
    POBS6               VARCHAR(80),
    POBS7               VARCHAR(80),
    POBS8               VARCHAR(80),
    POBS9               VARCHAR(80),
    POBS10              VARCHAR(80))
AS
BEGIN
    INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_QUANTIDADE, IT_ALQICMS, IT_VLRUNITARIO,
                                IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_UNIDADE, PR_REGISTRO, IT_PRODUTO,
                                IT_DESCRICAO, IT_ALQISS, IT_VLRISS, IT_ALQIRRF, IT_VLRIRRF,
                                IT_ALQINSS, IT_VLRINSS, IT_ALQCONTSOCIAL, IT_VLRCONTSOCIAL,
                                OBS1, OBS2, OBS3, OBS4, OBS5, OBS6, OBS7, OBS8, OBS9, OBS10)
    VALUES (:PNF_REGISTRO, :PIT_NUMERO, :PIT_QUANTIDADE, :PIT_VLRICMS, :PIT_VLRUNITARIO,
            :PIT_VLRTOTAL, :PIT_VLRTOTAL, :PIT_UNIDADE, :PPR_REGISTRO, :PIT_PRODUTO,
            :PIT_DESCRICAO, :PIT_ALQISS, :PIT_VLRISS, :PIT_ALQIRRF, :PIT_VLRIRRF,
            :PIT_ALQINSS, :PIT_VLRINSS, :PIT_ALQCONTSOCIAL, :PIT_VLRCONTSOCIAL,
            :POBS1, :POBS2, :POBS3, :POBS4, :POBS5, :POBS6, :POBS7, :POBS8, :POBS9, :POBS10);
END^

SET TERM ; ^
